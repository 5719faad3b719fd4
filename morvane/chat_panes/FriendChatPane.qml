import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A friend chat: the friend's face, name and presence with "Start a Game", then the
// thread and the composer, or for a closed chat the notice in the composer's place.
Card {
    id: pane
    required property var chat
    readonly property real rem: Theme.rem
    property alias thread: thread
    label: chat.friendName
    implicitHeight: 560
    clip: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        Item {
            objectName: "friend-chat-header"
            Layout.fillWidth: true
            implicitHeight: head.implicitHeight + pane.rem * 1.5
            // The name whole beside the face; the button under them when the row has no
            // room for all three.
            GridLayout {
                id: head
                readonly property bool under: start.visible && 40 + 2 * columnSpacing + start.implicitWidth
                    + Math.ceil(Math.max(name.implicitWidth, presence.visible ? presence.implicitWidth : 0)) > width
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.margins: pane.rem * 0.75
                columns: under ? 2 : 3
                columnSpacing: pane.rem * 0.75
                rowSpacing: pane.rem * 0.5
                Item {
                    implicitWidth: 40
                    implicitHeight: 40
                    Face { anchors.fill: parent; size: 40; picture: pane.chat.picture; name: pane.chat.friendName }
                    OnlineDot {
                        objectName: "friend-chat-online"
                        visible: pane.chat.online
                        x: parent.width - width + 2
                        y: parent.height - height + 2
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 0
                    Text {
                        id: name
                        objectName: "friend-chat-name"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: pane.chat.friendName
                        font.pixelSize: pane.rem
                        font.weight: 600
                        color: Theme.ink
                    }
                    Text {
                        id: presence
                        objectName: "friend-chat-presence"
                        visible: text !== ""
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: pane.chat.presence
                        font.pixelSize: pane.rem * 0.75
                        color: Theme.muted
                    }
                }
                Button {
                    id: start
                    elementId: "friend-chat-start"
                    Layout.columnSpan: head.under ? 2 : 1
                    Layout.alignment: Qt.AlignRight
                    visible: !pane.chat.closed
                    size: "small"
                    variant: "primary"
                    text: pane.chat.startText
                    onClicked: pane.chat.startClicked()
                }
            }
            Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Theme.line }
        }

        ChatThread {
            id: thread
            Layout.fillWidth: true
            Layout.fillHeight: true
            room: pane.chat.room
            composing: !pane.chat.closed
        }

        Item {
            objectName: "friend-chat-closed"
            visible: pane.chat.closed
            Layout.fillWidth: true
            implicitHeight: visible ? notice.implicitHeight + pane.rem * 1.5 : 0
            Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: Theme.line }
            Text {
                id: notice
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.margins: pane.rem * 0.75
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: pane.chat.closedText
                font.pixelSize: pane.rem * 0.875
                color: Theme.muted
            }
        }
    }
}
