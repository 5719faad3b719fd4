import QtQuick
import QtQuick.Controls
import Morvane.Kit
import "../update"
import "../dashboard"
import "../game_screen"
import "../header"
import "../daily"
import "../catalogue"
import "../open_seats"
import "../sign_in"
import "../friends"
import "../admin"
import "../profile"
import "../game_type"
import "../settings_page"

// The window's content: the one page the shell chose. A named page sits in a body
// container whose element id is "page-" and its name; the nameless pages fill the
// window as they are.
Rectangle {
    id: view
    objectName: "shell"
    property var shell
    color: Theme.page

    readonly property string kind: shell ? shell.pageKind : ""
    readonly property string page: shell ? shell.page : ""

    // Every page but the sign-in view has the header bar above it.
    Header {
        id: headerBar
        visible: view.shell !== null && view.kind !== "sign-in"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? implicitHeight : 0
        z: 1
        header: view.shell.header
        updateView: view.shell.updateHeader
        gameScreen: view.shell.gameScreen
    }

    Item {
        id: body
        objectName: view.kind === "named" ? view.shell.pageId : ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: headerBar.bottom
        anchors.bottom: parent.bottom
        Loader {
            anchors.fill: parent
            sourceComponent: view.kind === "signing-in" ? signingIn
                           : view.kind === "sign-in" ? signIn
                           : view.kind === "game" ? gameScreen
                           : view.kind === "rules" ? rulesPage
                           : view.kind !== "named" ? empty
                           : view.page === "players" ? players
                           : view.page === "whats-new" ? whatsNew
                           : view.page === "update" ? update
                           : view.page === "dashboard" ? dashboard
                           : view.page === "daily" ? dailyBoard
                           : view.page === "scores" ? highScores
                           : view.page === "all-games" ? allGames
                           : view.page === "open-seats" ? seatsPage
                           : view.page === "profile" || view.page.startsWith("profile-") ? profilePage
                           : view.page === "admin" || view.page.startsWith("admin-") ? adminPage
                           : view.page === "friends" ? friendsPage
                           : view.page === "info" ? infoPage
                           : view.page === "house-rules" ? houseRulesPage
                           : view.page.startsWith("game-") ? gameTypePage
                           : view.page === "settings" ? settingsPage
                           : empty
        }
    }

    // Below the header bar, so that it never covers a toast.
    Toasts {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: headerBar.bottom
        anchors.bottom: parent.bottom
        z: 2
        shell: view.shell
    }

    Component { id: empty; Item {} }
    Component { id: gameScreen; GameScreen { screen: view.shell.gameScreen } }
    Component { id: signingIn; SigningInPage { shell: view.shell } }
    Component { id: players; PlayersPage { shell: view.shell } }
    Component { id: whatsNew; WhatsNewPage { shell: view.shell } }
    // Inside the screen `view` names its own property, so the shell is reached from the body.
    Component { id: update; UpdateScreen { view: body.parent.shell.updateScreen } }
    Component { id: dashboard; DashboardPage { board: view.shell.dashboard; shell: view.shell } }
    Component { id: dailyBoard; DailyBoardPage { board: view.shell.dailyBoard } }
    Component { id: highScores; HighScoresPage { scores: view.shell.highScores } }
    Component { id: allGames; AllGamesPage { catalogue: view.shell.catalogue } }
    Component { id: seatsPage; SeatsPage { seats: view.shell.seatsPage } }
    // The hosted views may go a moment before the page does: each waits for its view.
    Component {
        id: signIn
        Loader {
            active: view.shell.signInWindow !== null
            sourceComponent: SignInView { model: view.shell.signInWindow }
        }
    }
    Component {
        id: friendsPage
        // A centred column at most as wide as the page asks.
        Item {
            Loader {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 3 * Theme.rem, 940)
                active: view.shell.friendsPage !== null
                sourceComponent: FriendsPage { page: view.shell.friendsPage }
            }
        }
    }
    Component {
        id: adminPage
        Loader {
            active: view.shell.adminView !== null
            sourceComponent: AdminPage {
                admin: view.shell.adminView
                inviteRequests: view.shell.inviteRequests
                contactRequests: view.shell.contactRequests
                onBack: view.shell.close_admin()
            }
        }
    }
    Component {
        id: profilePage
        // The shell lets go of a view only after the window took the next one, so the
        // page moves from view to view; each starts at its top.
        Loader {
            active: view.shell.profilePage !== null
            sourceComponent: ProfilePage {
                page: view.shell.profilePage
                onPageChanged: contentY = 0
            }
        }
    }
    // The pages of one game type.
    Component { id: rulesPage; RulesView { rules: view.shell.typePages.rules; shell: view.shell } }
    Component { id: infoPage; InfoView { info: view.shell.typePages.info; shell: view.shell } }
    Component { id: gameTypePage; GameTypeView { game: view.shell.typePages.game } }
    Component { id: houseRulesPage; HouseRulesView { rules: view.shell.typePages.houseRules } }
    Component {
        id: settingsPage
        SettingsPage {
            view: body.parent.shell.settingsPage
            // The shell's sign-in methods view, while it has one.
            signInCard: body.parent.shell.signInMethods ? signInMethodsCard : null
        }
    }
    Component { id: signInMethodsCard; SignInMethodsCard { model: view.shell.signInMethods } }
}
