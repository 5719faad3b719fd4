import QtQuick
import Morvane.Kit
import Morvane

// A chat's messages and quiet lines, making only those in sight: a thread of
// thousands of messages costs what a screenful does. The caller gives the older
// button as the header and any line under the messages as the footer. The list tells
// the room where it stands, goes to the bottom when the room asks, and keeps the same
// messages in view once an older page is in.
ScrollList {
    id: thread
    required property var room
    readonly property real rem: Theme.rem
    objectName: "chat-thread"
    spacing: rem * 0.5
    model: room.rows

    function report() { thread.room.scrolled(thread.handle.offset, thread.handle.maxOffset) }
    onContentYChanged: report()
    onHeightChanged: report()
    onContentHeightChanged: report()

    // The message at the top of sight when an older page is asked for, where its
    // bottom stood and where it was: once the older rows are in above it, its bottom
    // is put back there (its sender's label may go, so not its top). Rows not made
    // have estimated heights, so the room's kept distance from the bottom alone would
    // not land on it.
    property int heldSequence: -1
    property int heldIndex: -1
    property real heldShift: 0
    // The held message's row item, placed once more after the next polish, when the
    // rows have their new heights.
    property Item heldItem: null
    readonly property bool fetchingOlder: room.fetchingOlder
    onFetchingOlderChanged: if (fetchingOlder) hold()
    function hold() {
        heldSequence = -1
        heldItem = null
        for (let y = contentY; y < contentY + height; y += 4) {
            const index = indexAt(1, y)
            const row = index >= 0 ? model.get(index) : null
            if (!row || row.kind !== "message") continue
            const item = itemAtIndex(index)
            heldSequence = row.sequence
            heldIndex = index
            heldShift = item.y + item.height - contentY
            return
        }
    }
    // The held message's row now, looked for outwards from where it was.
    function heldRow() {
        for (let d = 0; d < model.count; ++d)
            for (const i of [heldIndex + d, heldIndex - d])
                if (i >= 0 && i < model.count && model.get(i).sequence === heldSequence) return i
        return -1
    }
    function restore() {
        const kept = thread.room.keptPlace()
        const index = heldSequence >= 0 ? heldRow() : -1
        heldSequence = -1
        if (index < 0) {
            if (kept >= 0) thread.handle.offset = kept
            return
        }
        positionViewAtIndex(index, ListView.Beginning)
        heldItem = itemAtIndex(index)
        place()
    }
    function place() {
        if (heldItem) contentY = heldItem.y + heldItem.height - heldShift
    }
    Connections {
        target: thread.heldItem ? thread.Window.window : null
        function onAfterAnimating() {
            thread.place()
            thread.heldItem = null
        }
    }

    delegate: Item {
        id: entry
        required property var row
        width: ListView.view.width
        height: entry.row.kind === "message" ? message.height : quiet.implicitHeight
        Text {
            id: quiet
            visible: entry.row.kind !== "message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: entry.row.kind !== "message" ? entry.row.text : ""
            font.pixelSize: thread.rem * 0.75
            color: Theme.muted
        }
        ChatBubble {
            id: message
            visible: entry.row.kind === "message"
            width: parent.width
            row: entry.row
            room: thread.room
        }
    }

    Connections {
        target: thread.room
        function onToBottom() { Qt.callLater(() => thread.positionViewAtEnd()) }
        // The older page is in: once its rows are, the same messages go back in view.
        function onOlderTaken() { thread.restoring = true }
    }
    property bool restoring: false
    Connections {
        target: thread.model
        function onCountChanged() {
            if (!thread.restoring) return
            thread.restoring = false
            thread.restore()
        }
    }
}
