import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import Morvane.Kit
import Morvane

// Who the three AI characters are: the introduction, then each with today's picture,
// its name and its line (characters_info::words, given by the opener). It holds
// nothing of its own.
Dialog {
    id: dialog
    property var words: ({})
    elementId: "characters-info"
    title: words.title || ""
    width: Math.min(440, parent ? parent.width - 2 * Theme.rem : 440)
    // No buttons of its own: Escape or a press beside it closes it.
    closePolicy: Basic.Popup.CloseOnEscape | Basic.Popup.CloseOnPressOutside

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 0.75 * Theme.rem
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: dialog.words.intro || ""
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
            wrapMode: Text.Wrap
        }
        Repeater {
            model: dialog.words.characters || []
            delegate: RowLayout {
                required property var modelData
                required property int index
                objectName: "character-" + index
                Layout.fillWidth: true
                spacing: 0.75 * Theme.rem
                Picture {
                    Layout.preferredWidth: 56
                    Layout.preferredHeight: 56
                    Layout.minimumWidth: 56
                    Layout.maximumWidth: 56
                    image: Marks.art(modelData.character, false)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: modelData.name
                        color: Theme.ink
                        font.pixelSize: Theme.rem
                        font.weight: 600
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: modelData.line
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
