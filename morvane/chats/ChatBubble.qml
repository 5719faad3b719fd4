import QtQuick
import Morvane.Kit
import Morvane

// One message of a thread: the sender's label, the bubble with its time, the
// extended note and the reactions row, with the quick picker when it is open here.
Column {
    id: message
    required property var row
    required property var room
    readonly property real rem: Theme.rem
    readonly property bool mine: row.mine === true
    readonly property var reactions: row.reactions || []
    objectName: "message-" + row.sequence
    spacing: rem * 0.25
    // One item on the bus: who wrote it, when, and what; the texts drawn inside are
    // not heard again on their own.
    Accessible.role: Accessible.ListItem
    Accessible.name: row.spoken || ""

    HoverHandler { id: hover }

    Text {
        visible: text !== ""
        width: parent.width
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: message.row.sender || ""
        font.pixelSize: message.rem * 0.75
        color: Theme.muted
        Accessible.ignored: true
    }

    Item {
        id: line
        width: parent.width
        height: Math.max(bubble.height, time.implicitHeight)
        readonly property real gap: message.rem * 0.5
        Rectangle {
            id: bubble
            readonly property real padX: message.rem * 0.75
            readonly property real padY: message.rem * 0.375
            width: Math.min(body.implicitWidth + 2 * padX, line.width * 0.75)
            height: body.height + 2 * padY
            x: message.mine ? line.width - width : 0
            radius: message.rem * 0.5
            color: message.mine ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.3) : Theme.tint
            // A read-only edit, not a Text: its document lets the emoji runs alone
            // take the colour font.
            TextEdit {
                id: body
                objectName: "bubble-" + message.row.sequence
                x: bubble.padX
                y: bubble.padY
                width: Math.min(implicitWidth, line.width * 0.75 - 2 * bubble.padX)
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                readOnly: true
                selectByMouse: false
                activeFocusOnPress: false
                text: message.row.text || ""
                font.pixelSize: message.rem * 0.875
                font.italic: message.row.deleted === true
                color: message.row.deleted ? Theme.muted : Theme.ink
                Accessible.ignored: true
                EmojiRuns { document: body.textDocument }
            }
        }
        Text {
            id: time
            anchors.bottom: bubble.bottom
            x: message.mine ? bubble.x - line.gap - width : bubble.width + line.gap
            textFormat: Text.PlainText
            text: message.row.time || ""
            font.pixelSize: message.rem * 0.75
            color: Theme.muted
            Accessible.ignored: true
        }
    }

    Text {
        visible: text !== ""
        width: parent.width
        horizontalAlignment: message.mine ? Text.AlignRight : Text.AlignLeft
        textFormat: Text.PlainText
        text: message.row.extended || ""
        font.pixelSize: message.rem * 0.75
        color: Theme.accent
    }

    // The chips in their order, pushed to the end for the player's own message.
    Item {
        width: parent.width
        // Holds its place while the add chip hides, so the thread does not jump.
        height: Math.max(chips.implicitHeight, 22)
    Flow {
        id: chips
        width: parent.width
        x: message.mine ? Math.max(0, width - childrenRect.width) : 0
        spacing: message.rem * 0.25

        Repeater {
            model: message.reactions
            delegate: ReactionChip {
                required property var modelData
                objectName: "reach-reaction-" + message.row.sequence + "-" + modelData.emoji
                chipId: "reaction-" + message.row.sequence + "-" + modelData.emoji
                glyph: modelData.emoji
                count: modelData.count
                selected: modelData.selected
                tip: modelData.tip
                about: message.row.whoWhen || ""
                onActivated: message.room.toggle(message.row.sequence, modelData.emoji)
            }
        }
        ReactionChip {
            objectName: message.reactions.length > 0 || message.row.picking ? "reach-react-" + message.row.sequence
                                                                             : "react-" + message.row.sequence
            chipId: "react-" + message.row.sequence
            glyph: "🙂"
            plus: true
            selected: message.row.picking === true
            tip: message.room.reactTip
            spoken: message.row.reactName || ""
            opacity: message.reactions.length > 0 || message.row.picking || hover.hovered || activeFocus ? 1 : 0
            onActivated: message.room.pick(message.row.picking ? -1 : message.row.sequence)
        }
    }
    }

    Flow {
        visible: message.row.picking === true
        width: parent.width
        x: message.mine ? Math.max(0, width - childrenRect.width) : 0
        spacing: message.rem * 0.25
        Repeater {
            model: message.row.picking ? message.row.picks : []
            delegate: ReactionChip {
                required property var modelData
                objectName: "pick-" + message.row.sequence + "-" + modelData.emoji
                chipId: objectName
                glyph: modelData.emoji
                selected: modelData.selected
                about: message.row.whoWhen || ""
                onActivated: {
                    message.room.toggle(message.row.sequence, modelData.emoji)
                    message.room.pick(-1)
                }
            }
        }
        ReactionChip {
            objectName: "pick-" + message.row.sequence + "-more"
            chipId: objectName
            glyph: "⋯"
            emojiFont: false
            width: 28
            tip: message.room.moreTip
            spoken: message.row.moreName || ""
            onActivated: message.room.deck(message.row.sequence)
        }
    }
}
