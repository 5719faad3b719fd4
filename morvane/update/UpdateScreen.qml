import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The update screen the shell shows in place of its pages.
Rectangle {
    id: screen
    property var view
    color: Theme.page

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 4 * Theme.rem
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 4 * Theme.rem, 560)
            x: (parent.width - width) / 2
            y: 2 * Theme.rem
            spacing: Theme.rem

            Text {
                textFormat: Text.PlainText
                text: screen.view.title
                color: Theme.ink
                font.pixelSize: 1.5 * Theme.rem
                font.weight: 700
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: screen.view.reason.length > 0
                text: screen.view.reason
                color: Theme.muted
                wrapMode: Text.Wrap
                font.pixelSize: Theme.rem
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: screen.view.gameTypes.length > 0
                spacing: 0.25 * Theme.rem
                Repeater {
                    model: screen.view.gameTypes
                    delegate: RowLayout {
                        required property string modelData
                        Layout.fillWidth: true
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: modelData
                            color: Theme.ink
                            font.pixelSize: Theme.rem
                        }
                        NeedsUpdate {}
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: screen.view.stepText.length > 0
                text: screen.view.stepText
                color: Theme.ink
                wrapMode: Text.Wrap
                font.pixelSize: Theme.rem
            }
            Rectangle {
                objectName: "update-progress"
                Layout.fillWidth: true
                visible: screen.view.progressShown
                implicitHeight: 6
                radius: 9999
                // At least 3:1 against the page, and the filled part 3:1 against the track.
                color: Qt.rgba(Theme.muted.r, Theme.muted.g, Theme.muted.b, 0.8)
                Rectangle {
                    width: parent.width * screen.view.progress
                    height: parent.height
                    radius: 9999
                    color: Theme.ink
                }
            }
            RowLayout {
                spacing: 0.5 * Theme.rem
                Button {
                    elementId: screen.view.buttonId
                    visible: screen.view.buttonId.length > 0
                    variant: "primary"
                    text: screen.view.buttonLabel
                    onClicked: screen.view.pressButton()
                }
                Button {
                    elementId: "update-back"
                    visible: screen.view.backShown
                    variant: "outline"
                    text: screen.view.backLabel
                    onClicked: screen.view.pressBack()
                }
            }
            Text {
                textFormat: Text.PlainText
                visible: screen.view.comingTitle.length > 0 && screen.view.coming.length > 0
                text: screen.view.comingTitle
                color: Theme.ink
                font.pixelSize: 1.125 * Theme.rem
                font.weight: 700
            }
            ReleaseNotes {
                Layout.fillWidth: true
                releases: screen.view.coming
            }
        }
    }
}
