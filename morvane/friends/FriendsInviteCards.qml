import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The list column's cards at its end: add a friend, invite by e-mail and invite by
// link.
Column {
    id: cards
    property Friends page
    readonly property int drawn: page.drawn
    spacing: Theme.rem

    Column {
        width: cards.width
        spacing: 0.5 * Theme.rem
        FriendSubheading { objectName: "add-friend-heading"; label: cards.page.text("friends.add", cards.drawn) }
        AddFriendPanel {
            objectName: "add-friend-panel"
            width: cards.width
            addFriend: cards.page.addFriend
        }
    }

    Card {
        objectName: "invite-by-email"
        label: cards.page.text("friends.invite_by_email", cards.drawn)
        width: cards.width
        height: byEmail.implicitHeight + 2 * Theme.rem
        ColumnLayout {
            id: byEmail
            x: Theme.rem
            y: Theme.rem
            width: parent.width - 2 * Theme.rem
            spacing: 0.5 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: cards.page.text("friends.invite_by_email", cards.drawn)
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                font.weight: 600
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: cards.page.text("beta_invites.hint", cards.drawn)
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                TextInput {
                    id: email
                    elementId: "beta-invite-email"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    size: "small"
                    placeholder: cards.page.text("beta_invites.placeholder", cards.drawn)
                    label: cards.page.text("friends.invite_by_email", cards.drawn)
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    onTextEdited: cards.page.emailEdited(text)
                    onEnter: (event) => { event.accepted = true; cards.page.emailEntered() }
                    property int clears: cards.page.emailClears
                    property int focuses: cards.page.emailFocuses
                    onClearsChanged: text = ""
                    onFocusesChanged: forceActiveFocus()
                }
                Button {
                    elementId: "give-beta-invite"
                    variant: "primary"
                    size: "small"
                    disabled: cards.page.giving
                    text: cards.page.text("beta_invites.invite", cards.drawn)
                    onClicked: cards.page.giveClicked()
                }
            }
            Text {
                objectName: "beta-invite-daily-limit"
                visible: cards.page.dailyLimitHit
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: cards.page.text("beta_invites.daily_limit", cards.drawn)
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
            }
        }
    }

    Card {
        objectName: "invite-by-link"
        label: cards.page.text("friends.invite_by_link", cards.drawn)
        width: cards.width
        height: byLink.implicitHeight + 2 * Theme.rem
        ColumnLayout {
            id: byLink
            x: Theme.rem
            y: Theme.rem
            width: parent.width - 2 * Theme.rem
            spacing: 0.5 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: cards.page.text("friends.invite_by_link", cards.drawn)
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                font.weight: 600
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: cards.page.text("invite_links.hint", cards.drawn)
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
            }
            Text {
                objectName: "invite-links-referral"
                visible: cards.page.referral
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: cards.page.text("invite_links.referral", cards.drawn)
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                Text {
                    textFormat: Text.PlainText
                    text: cards.page.text("invite_links.people", cards.drawn)
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                }
                Button {
                    elementId: "fewer-link-uses"
                    size: "small"
                    variant: "outline"
                    text: "\u2212"
                    spoken: cards.page.text("invite_links.fewer_people", cards.drawn)
                    tip: cards.page.text("invite_links.people", cards.drawn)
                    disabled: cards.page.linkUses < 2
                    onClicked: cards.page.fewerUses()
                }
                Text {
                    objectName: "link-uses"
                    textFormat: Text.PlainText
                    text: String(cards.page.linkUses)
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                    font.weight: 600
                }
                Button {
                    elementId: "more-link-uses"
                    size: "small"
                    variant: "outline"
                    text: "+"
                    spoken: cards.page.text("invite_links.more_people", cards.drawn)
                    tip: cards.page.text("invite_links.people", cards.drawn)
                    disabled: cards.page.linkUses >= 8
                    onClicked: cards.page.moreUses()
                }
                Item { Layout.fillWidth: true }
                Button {
                    elementId: "create-invite-link"
                    variant: "primary"
                    size: "small"
                    disabled: !cards.page.canCreateLink
                    loading: cards.page.creatingLink
                    text: cards.page.text("invite_links.create", cards.drawn)
                    onClicked: cards.page.createLinkClicked()
                }
            }
            Text {
                objectName: "invite-links-limit"
                visible: cards.page.linkLimitReached
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: cards.page.text("invite_links.limit", cards.drawn)
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
            }
        }
    }
}
