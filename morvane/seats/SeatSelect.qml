import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One seat of the new-game form: a dropdown whose trigger shows the chosen candidate
// (picture, name, an "AI" tag for a character) or the placeholder, and beside it,
// while a seat is taken, a small button that empties it.
RowLayout {
    id: seat
    required property SeatPicker picker
    readonly property bool facesReady: SeatFaces.ready
    readonly property alias trigger: trigger
    spacing: Theme.rem * 0.25

    Dropdowned {
        id: trigger
        objectName: seat.picker.elementId
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        chevron: true
        text: seat.picker.hasChoice ? seat.picker.chosenName : seat.picker.placeholder
        build: (w) => seat.picker.open(w)
        contentItem: RowLayout {
            spacing: Theme.rem * 0.5
            RowLayout {
                visible: seat.picker.hasChoice
                spacing: Theme.rem * 0.5
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Image {
                    objectName: "seatPicture"
                    source: seat.facesReady && seat.picker.hasChoice ? seat.picker.chosenPicture : ""
                    sourceSize.width: 28
                    sourceSize.height: 28
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    Accessible.ignored: true
                }
                Text {
                    objectName: "seatName"
                    text: seat.picker.chosenName
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font: trigger.font
                    elide: Text.ElideRight
                    Layout.minimumWidth: 0
                    Layout.fillWidth: !seat.picker.chosenIsCharacter
                }
                Rectangle {
                    objectName: "seatAiTag"
                    visible: seat.picker.chosenIsCharacter
                    implicitWidth: tag.implicitWidth + Theme.rem * 0.5
                    implicitHeight: tag.implicitHeight + 2
                    radius: Theme.rem * 0.25
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.line
                    Text {
                        id: tag
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: seat.picker.aiTag
                        color: Theme.muted
                        font.pixelSize: Theme.rem * 0.75
                    }
                }
                Item { visible: seat.picker.chosenIsCharacter; Layout.fillWidth: true }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "seatPlaceholder"
                visible: !seat.picker.hasChoice
                text: seat.picker.placeholder
                color: Theme.muted
                font: trigger.font
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
            Icon {
                name: trigger.menuOpen ? "chevron-up" : "chevron-down"
                color: Theme.muted
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
        }
    }
    Button {
        visible: seat.picker.hasChoice
        size: "small"
        variant: "ghost"
        iconName: "close"
        tip: seat.picker.clearTip
        elementId: seat.picker.elementId + "-clear"
        onClicked: seat.picker.empty()
    }
}
