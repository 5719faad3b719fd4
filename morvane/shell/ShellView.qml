import QtQuick
import Morvane.Kit
import "../header"

// The window's content: the one page the shell chose. A named page sits in a body
// container whose element id is "page-" and its name; the nameless pages fill the
// window as they are.
//
// Each page's QML is compiled into the program but its file is loaded the first time
// the page opens (by `open` below), so that start-up builds only what the first screen
// draws; the engine keeps a loaded page's compiled form for its next opening. A loader
// is a focus scope of its own, so each passes the focus on to the page it holds.
Rectangle {
    id: view
    objectName: "shell"
    property var shell
    color: Theme.page

    readonly property string kind: shell ? shell.pageKind : ""
    readonly property string page: shell ? shell.page : ""

    // Loads the page `file` (beside this folder) into `loader`; each of `properties` is
    // a function whose value the page's property follows.
    function open(loader, file, properties) {
        const initial = {}
        for (const name in properties) initial[name] = Qt.binding(properties[name])
        loader.setSource(file, initial)
    }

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
            id: gameScreenPage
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

    // The page shown now, inside its loader; a page may name `toastTop`, how far below its
    // top the toasts start, so that they keep clear of the controls they are about.
    readonly property var shownPage: gameScreenPage.item && gameScreenPage.item.item !== undefined
                                     ? gameScreenPage.item.item : null

    // Below the header bar, so that it never covers a toast. Made with the first toast
    // and kept; made at once, so that a toast the shell shows is there when drawn.
    Loader {
        id: toasts
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: headerBar.bottom
        anchors.topMargin: view.shownPage && view.shownPage.toastTop !== undefined ? view.shownPage.toastTop : 0
        anchors.bottom: parent.bottom
        z: 2
        readonly property bool wanted: view.shell !== null && view.shell.toasts.count > 0
        onWantedChanged: make()
        Component.onCompleted: make()
        function make() {
            if (wanted && status === Loader.Null) view.open(toasts, "Toasts.qml", {shell: () => view.shell})
        }
    }

    Component { id: empty; Item {} }
    Component { id: signingIn; SigningInPage { shell: view.shell } }
    Component {
        id: gameScreen
        Loader {
            id: gameScreenLoader
            focus: true
            Component.onCompleted: view.open(gameScreenLoader, "../game_screen/GameScreen.qml",
                                             {screen: () => view.shell.gameScreen})
        }
    }
    Component {
        id: players
        Loader {
            id: playersLoader
            focus: true
            Component.onCompleted: view.open(playersLoader, "PlayersPage.qml", {shell: () => view.shell})
        }
    }
    Component {
        id: whatsNew
        Loader {
            id: whatsNewLoader
            focus: true
            Component.onCompleted: view.open(whatsNewLoader, "WhatsNewPage.qml", {shell: () => view.shell})
        }
    }
    Component {
        id: update
        Loader {
            id: updateLoader
            focus: true
            Component.onCompleted: view.open(updateLoader, "../update/UpdateScreen.qml",
                                             {view: () => view.shell.updateScreen})
        }
    }
    Component {
        id: dashboard
        Loader {
            id: dashboardLoader
            focus: true
            Component.onCompleted: view.open(dashboardLoader, "../dashboard/DashboardPage.qml",
                                             {board: () => view.shell.dashboard, shell: () => view.shell})
        }
    }
    Component {
        id: dailyBoard
        Loader {
            id: dailyBoardLoader
            focus: true
            Component.onCompleted: view.open(dailyBoardLoader, "../daily/DailyBoardPage.qml",
                                             {board: () => view.shell.dailyBoard})
        }
    }
    Component {
        id: highScores
        Loader {
            id: highScoresLoader
            focus: true
            Component.onCompleted: view.open(highScoresLoader, "../daily/HighScoresPage.qml",
                                             {scores: () => view.shell.highScores})
        }
    }
    Component {
        id: allGames
        Loader {
            id: allGamesLoader
            focus: true
            Component.onCompleted: view.open(allGamesLoader, "../catalogue/AllGamesPage.qml",
                                             {catalogue: () => view.shell.catalogue})
        }
    }
    Component {
        id: seatsPage
        Loader {
            id: seatsLoader
            focus: true
            Component.onCompleted: view.open(seatsLoader, "../open_seats/SeatsPage.qml",
                                             {seats: () => view.shell.seatsPage})
        }
    }
    // A page on a view the shell hosts (signInWindow, adminView, signInMethods): made for
    // one view, given to it once, and taken away first when the view goes; the shell
    // deletes a dropped view only after the window has drawn without it, so none of the
    // page's bindings reads a view half gone. Another view gets a page of its own.
    component Hosted: Loader {
        id: hosted
        property QtObject wanted: null  // bound to the shell's view; null while it has none
        property string file
        property var given: ({})        // the page's properties, each a function of the view
        property QtObject shown: null
        focus: true
        onWantedChanged: take()
        Component.onCompleted: take()
        function take() {
            if (wanted === shown) return
            setSource("")
            shown = wanted
            if (!shown) return
            const initial = {}
            for (const name in given) initial[name] = given[name](shown)
            setSource(file, initial)
        }
    }
    Component {
        id: signIn
        Hosted {
            wanted: view.shell.signInWindow
            file: "../sign_in/SignInView.qml"
            given: ({model: (shown) => shown})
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
                width: Math.min(parent.width - 3 * Theme.rem, item && item.implicitWidth > 0 ? item.implicitWidth : 940)
                active: view.shell.friendsPage !== null
                sourceComponent: Loader {
                    id: friendsLoader
                    focus: true
                    Component.onCompleted: view.open(friendsLoader, "../friends/FriendsPage.qml",
                                                     {page: () => view.shell.friendsPage})
                }
            }
        }
    }
    Component {
        id: adminPage
        Hosted {
            id: adminLoader
            wanted: view.shell.adminView
            file: "../admin/AdminPage.qml"
            // The request views come and go with the operator's mark, as the admin view does.
            given: ({
                admin: (shown) => shown,
                inviteRequests: () => view.shell.inviteRequests,
                contactRequests: () => view.shell.contactRequests
            })
            Connections {
                target: adminLoader.item
                function onBack() { view.shell.close_admin() }
            }
        }
    }
    Component {
        id: profilePage
        // The shell lets go of a view only after the window took the next one, so the
        // page moves from view to view; each starts at its top.
        Loader {
            active: view.shell.profilePage !== null
            sourceComponent: Loader {
                id: profileLoader
                focus: true
                Component.onCompleted: view.open(profileLoader, "../profile/ProfilePage.qml",
                                                 {page: () => view.shell.profilePage})
                Connections {
                    target: profileLoader.item
                    function onPageChanged() { profileLoader.item.contentY = 0 }
                }
            }
        }
    }
    // The pages of one game type.
    Component {
        id: rulesPage
        Loader {
            id: rulesLoader
            focus: true
            Component.onCompleted: view.open(rulesLoader, "../game_type/RulesView.qml",
                                             {rules: () => view.shell.typePages.rules, shell: () => view.shell})
        }
    }
    Component {
        id: infoPage
        Loader {
            id: infoLoader
            focus: true
            Component.onCompleted: view.open(infoLoader, "../game_type/InfoView.qml",
                                             {info: () => view.shell.typePages.info, shell: () => view.shell})
        }
    }
    Component {
        id: gameTypePage
        Loader {
            id: gameTypeLoader
            focus: true
            Component.onCompleted: view.open(gameTypeLoader, "../game_type/GameTypeView.qml",
                                             {game: () => view.shell.typePages.game})
        }
    }
    Component {
        id: houseRulesPage
        Loader {
            id: houseRulesLoader
            focus: true
            Component.onCompleted: view.open(houseRulesLoader, "../game_type/HouseRulesView.qml",
                                             {rules: () => view.shell.typePages.houseRules})
        }
    }
    Component {
        id: settingsPage
        Loader {
            id: settingsLoader
            focus: true
            Component.onCompleted: view.open(settingsLoader, "../settings_page/SettingsPage.qml", {
                view: () => view.shell.settingsPage,
                // The shell's sign-in methods view, while it has one.
                signInCard: () => view.shell.signInMethods ? signInMethodsCard : null
            })
        }
    }
    Component {
        id: signInMethodsCard
        Hosted {
            wanted: view.shell.signInMethods
            file: "../sign_in/SignInMethodsCard.qml"
            given: ({model: (shown) => shown})
        }
    }
}
