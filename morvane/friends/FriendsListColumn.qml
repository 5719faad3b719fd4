import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The friends page's list column, top to bottom: friend requests received and sent,
// groups, friends, former friends, people waiting to join, blocked players, and the
// cards to add and invite friends. Sections without entries leave out their heading,
// but for groups and friends.
Column {
    id: column
    property Friends page
    spacing: 0.5 * Theme.rem

    FriendSubheading {
        objectName: "requests-heading"
        visible: received.count > 0
        label: column.page.text("friends.requests", column.page.drawn) + " (" + received.count + ")"
    }
    PageList {
        id: received
        objectName: "received-rows"
        width: column.width
        spacing: column.spacing
        model: column.page.receivedRows
        delegate: FriendsRequestRow { width: column.width; page: column.page }
    }
    FriendSubheading {
        objectName: "sent-heading"
        visible: sent.count > 0
        label: column.page.text("friends.sent", column.page.drawn) + " (" + sent.count + ")"
    }
    PageList {
        id: sent
        objectName: "sent-rows"
        width: column.width
        spacing: column.spacing
        model: column.page.sentRows
        delegate: FriendsRequestRow { width: column.width; page: column.page }
    }

    Item {
        width: column.width
        height: newGroup.implicitHeight
        FriendSubheading {
            objectName: "groups-heading"
            anchors.verticalCenter: parent.verticalCenter
            // No count of groups that did not load.
            label: column.page.text("groups.title", column.page.drawn)
                   + (groups.count === 0 && column.page.circleFailure !== "" ? "" : " (" + groups.count + ")")
        }
        Button {
            id: newGroup
            anchors.right: parent.right
            elementId: "new-group"
            variant: "ghost"
            size: "small"
            text: "+ " + column.page.text("groups.new", column.page.drawn)
            onClicked: column.page.newGroupClicked()
        }
    }
    PageList {
        id: groups
        objectName: "group-rows"
        width: column.width
        spacing: column.spacing
        model: column.page.groupRows
        delegate: FriendsPickRow {
            id: groupRow
            required property var row
            width: column.width
            elementId: row.elementId
            reachKey: row.reachKey
            label: row.title
            current: row.open
            onActivated: column.page.groupClicked(row.id)
            FriendGroupRow { width: parent.width; groupId: groupRow.row.id; name: groupRow.row.title; unread: groupRow.row.unread }
        }
    }

    FriendSubheading { objectName: "friends-heading"; label: column.page.friendsHeading }
    // A failed load keeps the lists it had, and says so.
    FailedLoad {
        objectName: "friends-failed"
        width: column.width
        text: column.page.circleFailure
        retryId: "friends-again"
        retryLabel: column.page.tryAgainText
        onRetry: column.page.retryCircle()
    }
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
    PageList {
        objectName: "former-rows"
        width: column.width
        spacing: column.spacing
        model: column.page.formerRows
        delegate: Reach {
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

    FriendSubheading {
        objectName: "waiting-heading"
        visible: waiting.count > 0 || column.page.invitesFailure !== ""
        label: column.page.text("friends.waiting_to_join", column.page.drawn)
               + (waiting.count === 0 && column.page.invitesFailure !== "" ? "" : " (" + waiting.count + ")")
    }
    FailedLoad {
        objectName: "invites-failed"
        width: column.width
        text: column.page.invitesFailure
        retryId: "invites-again"
        retryLabel: column.page.tryAgainText
        onRetry: column.page.retryInvites()
    }
    PageList {
        id: waiting
        objectName: "waiting-rows"
        width: column.width
        spacing: column.spacing
        model: column.page.waitingRows
        delegate: FriendsPickRow {
            id: waitingRow
            required property var row
            width: column.width
            elementId: row.elementId
            reachKey: row.reachKey
            label: row.title
            current: row.picked
            onActivated: column.page.waitingClicked(row.kind, row.id)
            RowLayout {
                width: parent.width
                spacing: 0.75 * Theme.rem
                Item {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    LinkBadge { visible: waitingRow.row.kind === "link"; size: 32; tone: Theme.blue }
                    InvitedAvatar { visible: waitingRow.row.kind === "invite"; size: 32; email: waitingRow.row.title }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.minimumHeight: 42
                    spacing: 0
                    Item { Layout.fillHeight: true }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: waitingRow.row.title
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                    }
                    Text {
                        objectName: "status-" + waitingRow.row.elementId
                        visible: text !== ""
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: waitingRow.row.status
                        color: waitingRow.row.kind === "link" ? Theme.blue : Theme.muted
                        font.pixelSize: 0.75 * Theme.rem
                    }
                    Item { Layout.fillHeight: true }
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
    PageList {
        objectName: "blocked-rows"
        width: column.width
        spacing: column.spacing
        model: column.page.blockedRows
        delegate: Item {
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
    FriendsInviteCards { width: column.width; page: column.page }
    BlockAlert { questions: column.page.questions }
}
