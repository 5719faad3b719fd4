import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A friend request in the friends list: the other player with the games shared, or
// the wait for an answer, and its buttons, greyed while the answer is on its way.
Item {
    id: request
    property Friends page
    required property var row
    objectName: "request-" + row.id
    implicitHeight: Math.max(named.implicitHeight, buttons.implicitHeight) + 0.5 * Theme.rem

    ColumnLayout {
        id: named
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.rightMargin: 0.5 * Theme.rem
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        FriendNamedRow {
            Layout.fillWidth: true
            friendId: request.row.playerId
            name: request.row.name
            line: request.row.line
            picture: request.page.pictureOf(request.row.playerId, request.page.drawn)
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0.25 * Theme.rem
        Button {
            visible: request.row.incoming
            elementId: "accept-" + request.row.id
            variant: "primary"
            size: "small"
            disabled: request.row.busy
            text: request.page.text("friends.accept", request.page.drawn)
            spoken: text + ", " + request.row.name
            onClicked: request.page.answerClicked(request.row.id, "accept")
        }
        Button {
            visible: request.row.incoming
            elementId: "decline-" + request.row.id
            variant: "outline"
            size: "small"
            disabled: request.row.busy
            text: request.page.text("friends.decline", request.page.drawn)
            spoken: text + ", " + request.row.name
            onClicked: request.page.answerClicked(request.row.id, "decline")
        }
        Button {
            visible: !request.row.incoming
            elementId: "withdraw-" + request.row.id
            variant: "outline"
            size: "small"
            disabled: request.row.busy
            text: request.page.text("beta_invites.withdraw", request.page.drawn)
            spoken: text + ", " + request.row.name
            onClicked: request.page.answerClicked(request.row.id, "withdraw")
        }
    }
}
