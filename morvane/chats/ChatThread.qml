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

    property bool keeping: false
    // False for a chat that can only be read: no composer is drawn.
    property bool composing: true

    // Where the list stands, for the room's kept place.
    function report() { pane.room.scrolled(thread.contentY, Math.max(0, thread.contentHeight - thread.height)) }

    Flickable {
        id: thread
        objectName: "chat-thread"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: lines.top }
        anchors.margins: pane.rem * 0.75
        clip: true
        visible: !pane.chat.deckOpen
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: pane.report()
        onContentHeightChanged: {
            pane.report()
            if (!pane.keeping) return
            pane.keeping = false
            const y = pane.room.keptPlace()
            if (y >= 0) thread.contentY = y
        }
        onHeightChanged: pane.report()
        Accessible.role: Accessible.List
        Accessible.name: pane.room.threadName

        Column {
            id: column
            width: thread.width
            spacing: pane.rem * 0.5
            onHeightChanged: pane.report()

            Button {
                objectName: "chat-older"
                anchors.horizontalCenter: parent.horizontalCenter
                size: "small"
                variant: "ghost"
                visible: pane.room.olderShown
                loading: pane.room.fetchingOlder
                text: pane.room.olderText
                onClicked: pane.room.fetchOlder()
            }

            Repeater {
                model: pane.room.rows
                delegate: Item {
                    id: entry
                    required property var row
                    width: column.width
                    height: entry.row.kind === "message" ? message.height : quiet.implicitHeight
                    Text {
                        id: quiet
                        visible: entry.row.kind !== "message"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: entry.row.kind !== "message" ? entry.row.text : ""
                        font.pixelSize: pane.rem * 0.75
                        color: Theme.muted
                    }
                    ChatBubble {
                        id: message
                        visible: entry.row.kind === "message"
                        width: parent.width
                        row: entry.row
                        room: pane.room
                    }
                }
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

    Connections {
        target: pane.room
        function onToBottom() { Qt.callLater(() => thread.contentY = Math.max(0, thread.contentHeight - thread.height)) }
        // The older page is in: once it is laid out the same messages go back in view.
        function onOlderTaken() { pane.keeping = true }
    }
}
