import QtQuick
import Morvane.Kit

// One chat as a pane draws it: the thread (or the emoji deck in its place), the
// writing and error lines, and the composer with its emoji suggestions. All it shows
// comes from the room; every text of a message is plain text.
Item {
    id: pane
    required property var room
    readonly property var chat: room.model
    readonly property real rem: Theme.rem
    property alias field: field
    property alias thread: thread

    // False for a chat that can only be read: no composer is drawn.
    property bool composing: true

    ChatLines {
        id: thread
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: lines.top }
        anchors.margins: pane.rem * 0.75
        visible: !pane.chat.deckOpen
        room: pane.room
        Accessible.role: Accessible.List
        Accessible.name: pane.room.threadName
        header: Item {
            width: ListView.view.width
            height: older.visible ? older.height + pane.rem * 0.5 : 0
            Button {
                id: older
                objectName: "chat-older"
                anchors.horizontalCenter: parent.horizontalCenter
                size: "small"
                variant: "ghost"
                visible: pane.room.olderShown
                loading: pane.room.fetchingOlder
                text: pane.room.olderText
                onClicked: pane.room.fetchOlder()
            }
        }
    }

    EmojiDeck {
        anchors.fill: thread
        model: pane.chat
        visible: pane.chat.deckOpen
    }

    Column {
        id: lines
        anchors { left: parent.left; right: parent.right; bottom: composer.top }
        anchors.leftMargin: pane.rem * 0.75
        anchors.rightMargin: pane.rem * 0.75
        Text {
            objectName: "chat-writing"
            // The deck takes the whole thread's place, the writing line with it.
            visible: text !== "" && !pane.chat.deckOpen
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: pane.room.writingText
            font.pixelSize: pane.rem * 0.75
            font.italic: true
            color: Theme.muted
        }
        Text {
            objectName: "chat-error"
            visible: text !== ""
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: pane.room.error
            font.pixelSize: pane.rem * 0.875
            color: Theme.red
        }
        // The latest messages did not come: ask for them again.
        Button {
            elementId: "chat-again"
            visible: pane.room.fetchFailed
            variant: "outline"
            size: "small"
            text: pane.room.againText
            onClicked: pane.room.fetchAgain()
        }
    }

    Item {
        id: composer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: pane.composing
        height: pane.composing ? field.height + pane.rem * 1.5 : 0
        TextInput {
            id: field
            objectName: "chat-input"
            anchors { left: parent.left; right: send.left; verticalCenter: parent.verticalCenter }
            anchors.leftMargin: pane.rem * 0.75
            anchors.rightMargin: pane.rem * 0.5
            label: pane.room.inputName
        }
        Button {
            id: send
            objectName: "chat-send"
            anchors { right: parent.right; rightMargin: pane.rem * 0.75; verticalCenter: parent.verticalCenter }
            variant: "primary"
            text: pane.room.sendText
            onClicked: pane.room.send()
        }
        SuggestionKeys {
            field: field
            model: pane.chat
            onSubmitted: pane.room.send()
        }
        EmojiSuggestions {
            model: pane.chat
            x: field.x + pane.rem * 0.75
            anchors.bottom: field.top
            anchors.bottomMargin: pane.rem * 0.25
        }
    }
}
