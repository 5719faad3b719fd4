import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The friends page's list column: the friends, the former friends and the blocked
// players, each folding section drawn only when it has people.
Column {
    id: column
    property Friends page
    spacing: 0.5 * Theme.rem

    FriendSubheading { objectName: "friends-heading"; label: column.page.friendsHeading }
    Text {
        objectName: "friends-none"
        visible: column.page.noFriends
        width: column.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: column.page.noneText
        color: Theme.muted
        font.pixelSize: 0.875 * Theme.rem
    }
    FriendCardList { width: column.width; cards: column.page.cards }

    FriendsFoldHeader {
        visible: column.page.hasFormer
        width: column.width
        elementId: "former-friends"
        reachKey: "reach-former-friends"
        label: column.page.formerHeading
        open: column.page.showFormer
        onToggled: column.page.toggleFormer()
    }
    Repeater {
        model: column.page.formerRows
        Reach {
            id: former
            required property var row
            objectName: row.elementId
            key: row.reachKey
            label: row.name
            width: column.width
            height: named.implicitHeight + 0.5 * Theme.rem
            onActivated: column.page.formerClicked(row.id)
            HoverHandler { id: formerHover; cursorShape: Qt.PointingHandCursor }
            Rectangle {
                x: -8
                width: parent.width + 16
                height: parent.height
                radius: 0.5 * Theme.rem
                color: formerHover.hovered || former.row.current ? Theme.well : "transparent"
            }
            ColumnLayout {
                id: named
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                FriendNamedRow {
                    Layout.fillWidth: true
                    friendId: former.row.id
                    name: former.row.name
                    unread: former.row.unread
                    picture: column.page.pictureOf(former.row.id, column.page.drawn)
                }
            }
        }
    }

    FriendsFoldHeader {
        visible: column.page.hasBlocked
        width: column.width
        elementId: "blocked-players"
        reachKey: "reach-blocked-players"
        label: column.page.blockedHeading
        open: column.page.showBlocked
        onToggled: column.page.toggleBlocked()
    }
    Repeater {
        model: column.page.blockedRows
        Item {
            id: blocked
            required property var row
            objectName: "blocked-" + row.id
            width: column.width
            height: Math.max(named.implicitHeight, unblock.implicitHeight) + 0.5 * Theme.rem
            ColumnLayout {
                id: named
                anchors.left: parent.left
                anchors.right: unblock.left
                anchors.rightMargin: 0.5 * Theme.rem
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                FriendNamedRow {
                    Layout.fillWidth: true
                    friendId: blocked.row.id
                    name: blocked.row.name
                    picture: column.page.pictureOf(blocked.row.id, column.page.drawn)
                }
            }
            Button {
                id: unblock
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                elementId: blocked.row.elementId
                variant: "outline"
                size: "small"
                text: column.page.unblockText
                onClicked: column.page.unblockClicked(blocked.row.id)
            }
        }
    }
    BlockAlert { questions: column.page.questions }
}
