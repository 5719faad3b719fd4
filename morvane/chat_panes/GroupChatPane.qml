import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A group chat: the header with its question, the thread with the membership lines
// among the messages, and the composer.
Card {
    id: pane
    required property var chat
    property alias header: header
    property alias thread: thread
    label: chat.title
    implicitHeight: 560
    clip: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0
        GroupHeader {
            id: header
            Layout.fillWidth: true
            chat: pane.chat
        }
        ChatThread {
            id: thread
            Layout.fillWidth: true
            Layout.fillHeight: true
            room: pane.chat.room
        }
    }
}
