import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// What a game shows while its invitation is still open: the game, each seat's answer
// in its colour, then the start options and the house rules when there are words.
// `values` holds what the waiting card gives; `logo` the type's picture.
Card {
    id: card
    property var values: ({})
    property var logo
    property string gameType
    objectName: "waiting-card"
    label: card.values.name || ""
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * Theme.rem

    function tone(name) {
        return name === "green" ? Theme.green : name === "amber" ? Theme.amber : Theme.muted
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.rem
        spacing: 0.75 * Theme.rem
        RowLayout {
            Layout.fillWidth: true
            spacing: 0.75 * Theme.rem
            GameLogo {
                size: 48
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                picture: card.logo
                seed: card.gameType
                label: card.values.name || ""
            }
            Text {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: card.values.name || ""
                color: Theme.ink
                font.pixelSize: 1.125 * Theme.rem
                font.weight: 700
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: card.values.note || ""
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
        }
        Repeater {
            model: card.values.seats || []
            RowLayout {
                required property var modelData
                required property int index
                objectName: "waiting-seat-" + index
                Layout.fillWidth: true
                spacing: 0.75 * Theme.rem
                Text {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    text: modelData.name
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                }
                Text {
                    textFormat: Text.PlainText
                    text: modelData.text
                    color: card.tone(modelData.tone)
                    font.pixelSize: 0.875 * Theme.rem
                    font.weight: 600
                }
            }
        }
        Repeater {
            model: card.values.lines || []
            ColumnLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: Theme.muted
                    font.pixelSize: 0.75 * Theme.rem
                }
                Text {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: modelData.text
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                }
            }
        }
    }
}
