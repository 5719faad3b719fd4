import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The replay card in the action bar's place: the "Replay" pill, the move counter and
// the step's caption on the left; the step buttons, play or pause, and leave on the right.
Card {
    id: card
    property GameScreenModel screen: null
    readonly property var words: screen ? screen.replay : ({})
    objectName: "replay-card"
    label: words.title || ""
    implicitHeight: row.implicitHeight + 16

    function rgbOf(c) {
        return (Math.round(c.r * 255) << 16) | (Math.round(c.g * 255) << 8) | Math.round(c.b * 255)
    }

    RowLayout {
        id: row
        x: 16
        y: 8
        width: card.width - 32
        spacing: 0.75 * Theme.rem
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            RowLayout {
                spacing: 0.75 * Theme.rem
                Pill {
                    label: card.words.title || ""
                    rgb: card.rgbOf(Theme.amber)
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "replay-counter"
                    text: card.words.counter || ""
                    color: Theme.muted
                    font.pixelSize: Theme.rem * 0.875
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Text {
                objectName: "replay-caption"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: card.words.caption || ""
                color: Theme.ink
                font.pixelSize: Theme.rem * 0.875
                font.weight: 600
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: 0.25 * Theme.rem
            Repeater {
                model: [
                    { id: "replay-first", text: "«" },
                    { id: "replay-back", text: "‹" },
                    { id: "replay-play", text: "" },
                    { id: "replay-forward", text: "›" },
                    { id: "replay-last", text: "»" }
                ]
                delegate: Button {
                    required property var modelData
                    elementId: modelData.id
                    variant: "outline"
                    size: "small"
                    Layout.preferredWidth: implicitHeight + 4
                    text: modelData.id === "replay-play" ? (card.words.play || "") : modelData.text
                    font.pixelSize: Theme.rem
                    highlighted: modelData.id === "replay-play" && card.words.playing === true
                    onClicked: card.screen.replay_press(modelData.id)
                }
            }
            Button {
                elementId: "replay-leave"
                variant: "ghost"
                size: "small"
                text: card.words.leave || ""
                onClicked: card.screen.replay_press("replay-leave")
            }
        }
    }
}
