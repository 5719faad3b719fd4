import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The block under a game row's main line: the invitation's or the delete request's
// note and its buttons, or the row's delete confirmation. `block` is the row's entry
// of the answers view; the buttons call it by their place.
ColumnLayout {
    id: block
    property var gameRow
    property var answers
    // The row's own block, read again when the row's version of it changes.
    readonly property var entry: answers && gameRow ? answers.blockOf(gameRow.id, gameRow.blockKey) : undefined
    readonly property bool shown: entry !== undefined
    spacing: 0.375 * Theme.rem
    Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 44 + 0.75 * Theme.rem
        implicitHeight: 1
        color: Theme.line
    }
    RequestNote {
        Layout.fillWidth: true
        Layout.leftMargin: 44 + 0.75 * Theme.rem
        visible: text !== ""
        text: block.entry ? block.entry.note : ""
        tone: block.entry && block.entry.danger ? Theme.red : Theme.amber
    }
    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 44 + 0.75 * Theme.rem
        visible: block.entry !== undefined && block.entry.buttons.length > 0
        spacing: 0.375 * Theme.rem
        Repeater {
            model: block.entry ? block.entry.buttons : []
            Button {
                required property var modelData
                elementId: modelData.id
                size: "small"
                variant: modelData.look
                text: modelData.label
                onClicked: block.answers.press(block.gameRow.id, modelData.index)
            }
        }
    }
}
