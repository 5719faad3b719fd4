import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The friends page's detail pane: the new-group form, the open group chat, the picked
// invite link, the open friend chat, the picked waiting invitation, or the prompt to
// pick someone.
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
        objectName: "friends-detail-invite"
        visible: pane.page.detail === "invite"
        width: parent.width
        height: inviteColumn.implicitHeight + 3 * Theme.rem
        ColumnLayout {
            id: inviteColumn
            x: 1.5 * Theme.rem
            y: 1.5 * Theme.rem
            width: parent.width - 3 * Theme.rem
            spacing: Theme.rem
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.75 * Theme.rem
                InvitedAvatar { size: 48; email: pane.page.inviteDetail.email || "" }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 0
                    Text {
                        objectName: "invite-detail-email"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: pane.page.inviteDetail.email || ""
                        color: Theme.ink
                        font.pixelSize: 1.125 * Theme.rem
                        font.weight: 700
                    }
                    Text {
                        objectName: "invite-detail-status"
                        textFormat: Text.PlainText
                        text: pane.page.inviteDetail.status || ""
                        color: Theme.muted
                        font.pixelSize: 0.75 * Theme.rem
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: pane.page.text("friends.waiting_lead", pane.page.drawn)
                color: Theme.muted
                font.pixelSize: 0.875 * Theme.rem
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: message.implicitHeight + 1.5 * Theme.rem
                radius: 0.5 * Theme.rem
                color: Theme.page
                Text {
                    id: message
                    objectName: "invite-detail-message"
                    x: 0.75 * Theme.rem
                    y: 0.75 * Theme.rem
                    width: parent.width - 1.5 * Theme.rem
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: pane.page.inviteDetail.message || ""
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                }
            }
            Text {
                objectName: "invite-detail-daily-limit"
                visible: pane.page.inviteDetail.dailyLimit === true
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: pane.page.text("beta_invites.daily_limit", pane.page.drawn)
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
            }
            Row {
                spacing: 0.5 * Theme.rem
                Button {
                    elementId: "copy-beta-invite"
                    size: "small"
                    text: pane.page.text("beta_invites.copy", pane.page.drawn)
                    onClicked: pane.page.copyInvite()
                }
                Button {
                    elementId: "send-beta-invite"
                    visible: pane.page.inviteDetail.canSend === true
                    size: "small"
                    text: pane.page.text("beta_invites.send_email", pane.page.drawn)
                    onClicked: pane.page.sendAgainClicked(pane.page.inviteDetail.id)
                }
                Button {
                    elementId: "withdraw-beta-invite"
                    size: "small"
                    variant: "ghost"
                    text: pane.page.text("beta_invites.withdraw", pane.page.drawn)
                    onClicked: pane.page.withdrawInviteClicked(pane.page.inviteDetail.id)
                }
            }
        }
    }
    Card {
        objectName: "friends-detail-link"
        visible: pane.page.detail === "link"
        width: parent.width
        height: linkColumn.implicitHeight + 3 * Theme.rem
        ColumnLayout {
            id: linkColumn
            x: 1.5 * Theme.rem
            y: 1.5 * Theme.rem
            width: parent.width - 3 * Theme.rem
            spacing: 0.75 * Theme.rem
            LinkBadge { size: 48; tone: Theme.blue }
            Text {
                textFormat: Text.PlainText
                text: pane.page.text("invite_links.title", pane.page.drawn)
                color: Theme.ink
                font.pixelSize: 1.125 * Theme.rem
                font.weight: 700
            }
            Text {
                objectName: "link-detail-status"
                textFormat: Text.PlainText
                text: pane.page.linkDetail.status || ""
                color: Theme.blue
                font.pixelSize: 0.75 * Theme.rem
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: pane.page.text("invite_links.lead", pane.page.drawn)
                color: Theme.muted
                font.pixelSize: 0.875 * Theme.rem
            }
            Text {
                objectName: "link-detail-url"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: pane.page.linkDetail.url || ""
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                font.family: "monospace"
            }
            Row {
                spacing: 0.5 * Theme.rem
                Button {
                    elementId: "copy-invite-link"
                    size: "small"
                    text: pane.page.text("invite_links.copy", pane.page.drawn)
                    onClicked: pane.page.copyLink(pane.page.linkDetail.id)
                }
                Button {
                    elementId: "withdraw-invite-link"
                    size: "small"
                    variant: "ghost"
                    text: pane.page.text("beta_invites.withdraw", pane.page.drawn)
                    onClicked: pane.page.withdrawLinkClicked(pane.page.linkDetail.id)
                }
            }
        }
    }
    Card {
        objectName: "friends-detail-new-group"
        visible: pane.page.detail === "new_group"
        width: parent.width
        height: Math.min(parent.height, formColumn.implicitHeight + 3 * Theme.rem)
        clip: true
        ColumnLayout {
            id: formColumn
            x: 1.5 * Theme.rem
            y: 1.5 * Theme.rem
            width: parent.width - 3 * Theme.rem
            spacing: 0.75 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: pane.page.text("groups.new", pane.page.drawn)
                color: Theme.ink
                font.pixelSize: 1.125 * Theme.rem
                font.weight: 700
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: pane.page.text("groups.new.lead", pane.page.drawn)
                color: Theme.muted
                font.pixelSize: 0.875 * Theme.rem
            }
            TextInput {
                id: groupName
                elementId: "new-group-name"
                Layout.fillWidth: true
                placeholder: pane.page.text("groups.new.name", pane.page.drawn)
                onTextEdited: pane.page.groupNameEdited(text)
                // A new form starts empty.
                property bool formOpen: pane.page.detail === "new_group"
                onFormOpenChanged: if (formOpen) text = ""
            }
            Text {
                objectName: "new-group-error"
                visible: (pane.page.groupForm.error || "") !== ""
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: pane.page.groupForm.error || ""
                color: Theme.red
                font.pixelSize: 0.875 * Theme.rem
            }
            Text {
                objectName: "new-group-no-friends"
                visible: pane.page.groupForm.noFriends === true
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: pane.page.text("groups.new.no_friends", pane.page.drawn)
                color: Theme.muted
                font.pixelSize: 0.875 * Theme.rem
            }
            NewGroupPickList { Layout.fillWidth: true; picks: pane.page.groupPicks }
            RowLayout {
                spacing: 0.5 * Theme.rem
                Button {
                    elementId: "start-group"
                    variant: "primary"
                    disabled: pane.page.groupForm.canStart !== true
                    loading: pane.page.groupForm.starting === true
                    text: pane.page.text("groups.new.start", pane.page.drawn)
                    onClicked: pane.page.startGroupClicked()
                }
                Button {
                    elementId: "cancel-group"
                    variant: "ghost"
                    text: pane.page.text("groups.cancel", pane.page.drawn)
                    onClicked: pane.page.cancelGroupClicked()
                }
                Text {
                    objectName: "new-group-count"
                    textFormat: Text.PlainText
                    text: pane.page.groupForm.count || ""
                    color: Theme.muted
                    font.pixelSize: 0.875 * Theme.rem
                }
            }
        }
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
