import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The friends page's detail pane: the open group or friend chat, or the prompt to pick
// someone.
Item {
    id: pane
    property Friends page

    Loader {
        id: friendPane
        objectName: "friends-detail-friend"
        anchors.fill: parent
        property var held: pane.page.friendChat
        active: held !== null && pane.page.detail === "friend_chat"
        sourceComponent: FriendChatPane { chat: friendPane.held }
    }
    Loader {
        id: groupPane
        objectName: "friends-detail-group"
        anchors.fill: parent
        property var held: pane.page.groupChat
        active: held !== null && pane.page.detail === "group_chat"
        sourceComponent: GroupChatPane { chat: groupPane.held }
    }
    Card {
        objectName: "friends-detail-empty"
        visible: pane.page.detail === "empty"
        width: parent.width
        height: Math.max(240, prompt.implicitHeight + 3 * Theme.rem)
        Text {
            id: prompt
            anchors.centerIn: parent
            width: parent.width - 3 * Theme.rem
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: pane.page.pickText
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
        }
    }
}
