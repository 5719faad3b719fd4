import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The operators' request cards stacked as the dashboard stacks them: nothing without
// the invite-requests view; its card, then the contact-requests card, each only while
// it lists something.
ColumnLayout {
    id: stack
    property InviteRequests invites: null
    property ContactRequests contacts: null
    // Whether the signed-in player is an operator.
    property bool admin: true
    readonly property bool invitesShown: invites !== null && admin && invites.rows.count > 0
    readonly property bool contactsShown: invites !== null && contacts !== null && admin && contacts.rows.count > 0
    readonly property bool shown: invitesShown || contactsShown
    spacing: Theme.rem

    Loader {
        Layout.fillWidth: true
        active: stack.invitesShown
        visible: active
        sourceComponent: InviteRequestsCard { card: ({view: stack.invites}) }
    }
    Loader {
        Layout.fillWidth: true
        active: stack.contactsShown
        visible: active
        sourceComponent: ContactRequestsCard { card: ({view: stack.contacts}) }
    }
}
