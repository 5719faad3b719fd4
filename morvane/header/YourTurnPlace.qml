import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../your_turn"

// The "Your turn" button with its count, its glow for each fresh turn, and the list
// of games waiting for the player that hangs below it. A press outside this place
// closes the list.
Item {
    id: place
    objectName: "your-turn-place"
    required property HeaderModel header
    // The count alone, the label in the tip.
    property bool compact: false
    readonly property TurnPulse pulse: header.pulse
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    Layout.alignment: Qt.AlignVCenter

    Item {
        objectName: place.pulse.animating ? place.pulse.elementId : ""
        anchors.fill: button
        z: -1
        Box {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 24
            radius: Theme.rem * 0.5
            shadows: place.pulse.shadows
        }
        FrameAnimation {
            running: place.pulse.animating
            onTriggered: place.pulse.frame()
        }
    }

    Button {
        id: button
        elementId: "your-turn"
        variant: "ghost"
        size: "small"
        text: place.header.words.yourTurn
        highlighted: list.item !== null && list.item.opened
        tip: place.compact ? text : ""
        onClicked: place.header.toggleWaiting()
        Accessible.name: text + " " + place.header.yourTurnCount
        contentItem: Row {
            spacing: Theme.rem * 0.375
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                visible: !place.compact
                text: button.text
                color: Theme.amber
                font.pixelSize: Theme.rem * 0.8125
                font.weight: 600
            }
            TurnBadge {
                objectName: "your-turn-count"
                anchors.verticalCenter: parent.verticalCenter
                count: place.header.yourTurnCount
            }
        }
    }

    readonly property bool wanted: header.waitingOpen && header.yourTurnShown
    onWantedChanged: show()
    Component.onCompleted: show()
    // The list is made the first time it opens and kept.
    function show() {
        if (wanted && list.status === Loader.Null)
            list.setSource("WaitingTurns.qml", {header: Qt.binding(() => place.header), place: place})
        if (list.item) wanted ? list.item.open() : list.item.close()
    }
    Loader { id: list }
}
