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
    // The name and its line take their whole width first; the buttons go under them,
    // at the right, when the row has no room for both.
    readonly property bool under: named.whole + 0.5 * Theme.rem + buttons.implicitWidth > width
    implicitHeight: (under ? named.implicitHeight + 0.25 * Theme.rem + buttons.implicitHeight
                           : Math.max(named.implicitHeight, buttons.implicitHeight)) + 0.5 * Theme.rem

    FriendNamedRow {
        id: named
        objectName: "request-named-" + request.row.id
        anchors.left: parent.left
        anchors.right: request.under ? parent.right : buttons.left
        anchors.rightMargin: request.under ? 0 : 0.5 * Theme.rem
        y: request.under ? 0.25 * Theme.rem : (request.height - height) / 2
        height: implicitHeight
        friendId: request.row.playerId
        name: request.row.name
        line: request.row.line
        picture: request.page.pictureOf(request.row.playerId, request.page.drawn)
    }
    Row {
        id: buttons
        objectName: "request-buttons-" + request.row.id
        anchors.right: parent.right
        y: request.under ? named.y + named.height + 0.25 * Theme.rem : (request.height - height) / 2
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
