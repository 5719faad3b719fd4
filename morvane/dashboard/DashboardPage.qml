import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../update"
import "../header"
import "../open_seats"
import "../prompt_cards"
import "../friends_strip"

// The home dashboard: the welcome header, then the main column of tiles and game
// sections beside the 300 px column of the new-game panel and the friends strip, no
// wider together than a readable width.
// The page holds the keyboard focus while nothing inside it does; Escape drops the
// pick.
FocusScope {
    id: page
    property var board
    property var shell
    signal gameOpened(string id, string gameType)
    // The toasts start under the welcome row, clear of its Refresh button: a failure
    // toast stays until a load works, and Refresh is how the player asks for one.
    readonly property real toastTop: headRow.y + headRow.height

    // The page takes the keys while nothing inside it holds the focus.
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (e) => {
        if (e.key === Qt.Key_Escape) page.board.key("escape")
        e.accepted = false
    }

    // On a wide screen the page keeps a readable width, centred: the rows' pills stay
    // near their titles.
    readonly property real widest: 80 * Theme.rem

    ScrollArea {
        id: scroll
        anchors.fill: parent
        ColumnLayout {
            objectName: "dashboard-content"
            width: Math.min(scroll.width, page.widest)
            x: Math.round((scroll.width - width) / 2)
            spacing: Theme.rem
            Item { Layout.preferredHeight: 0.5 * Theme.rem }
            RowLayout {
                id: headRow
                Layout.fillWidth: true
                Layout.leftMargin: 1.5 * Theme.rem
                Layout.rightMargin: 1.5 * Theme.rem
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 0.25 * Theme.rem
                    Text {
                        objectName: "dashboard-welcome"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: page.board.welcome
                        color: Theme.ink
                        font.pixelSize: 1.5 * Theme.rem
                        font.weight: 700
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        text: page.board.waitingLine
                        color: Theme.muted
                        font.pixelSize: 0.875 * Theme.rem
                    }
                }
                Button {
                    elementId: "reload-games"
                    variant: "outline"
                    text: page.board.words.refresh
                    onClicked: page.board.reload()
                }
            }
            // The operators' request cards, each drawn by its own view's QML.
            ColumnLayout {
                objectName: "invite-requests"
                visible: page.board.requestCards.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 1.5 * Theme.rem
                Layout.rightMargin: 1.5 * Theme.rem
                spacing: Theme.rem
                Repeater {
                    model: page.board.requestCards
                    Loader {
                        required property var modelData
                        Layout.fillWidth: true
                        Component.onCompleted: setSource(modelData.source, {card: modelData})
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 1.5 * Theme.rem
                Layout.rightMargin: 1.5 * Theme.rem
                Layout.bottomMargin: 1.5 * Theme.rem
                spacing: 1.5 * Theme.rem
                ColumnLayout {
                    objectName: "dashboard-main"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.alignment: Qt.AlignTop
                    spacing: 0.5 * Theme.rem
                    // The prompt cards; pages made without a shell (tests) leave them out.
                    Loader {
                        Layout.fillWidth: true
                        active: page.shell && page.shell.promptCards ? true : false
                        visible: active && page.shell.promptCards.nameShown
                        sourceComponent: NameCard { cards: page.shell.promptCards }
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: page.shell && page.shell.promptCards ? true : false
                        visible: active && page.shell.promptCards.passkeyShown
                        sourceComponent: PasskeyCard { cards: page.shell.promptCards }
                    }
                    WhatsNewCard {
                        Layout.fillWidth: true
                        view: page.shell.whatsNewCard
                    }
                    // Two tiles a row where four would cut their labels.
                    GridLayout {
                        Layout.fillWidth: true
                        columns: width >= 4 * 8 * Theme.rem + 3 * columnSpacing ? 4 : 2
                        columnSpacing: 0.5 * Theme.rem
                        rowSpacing: 0.5 * Theme.rem
                        Repeater {
                            model: page.board.tiles
                            StatTile {
                                required property var row
                                tileRow: row
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                onToggled: (list) => page.board.stat(list)
                            }
                        }
                    }
                    // Pages made without a shell's filters (tests) leave the row out.
                    Loader {
                        Layout.fillWidth: true
                        active: page.shell && page.shell.filterRow ? true : false
                        visible: active && page.shell.filterRow.shown
                        sourceComponent: FilterRow { row: page.shell.filterRow }
                    }
                    // The open seats of others; pages made without a shell (tests) leave it out.
                    Loader {
                        Layout.fillWidth: true
                        active: page.shell && page.shell.seatsStrip ? true : false
                        visible: active && page.shell.seatsStrip.shown
                        sourceComponent: SeatsStrip { seats: page.shell.seatsStrip }
                    }
                    // Play someone new: a start against anyone for the types most waited in.
                    SectionHeading { label: page.board.startColumn.anyoneHeading }
                    Flow {
                        objectName: "anyone-home"
                        visible: page.board.startColumn.anyoneHeading !== ""
                        Layout.fillWidth: true
                        spacing: 0.5 * Theme.rem
                        Repeater {
                            model: page.board.startColumn.anyoneButtons
                            Button {
                                required property var row
                                elementId: row.elementId
                                variant: "outline"
                                text: row.label
                                onClicked: page.board.startColumn.playWithAnyone(row.key)
                            }
                        }
                    }
                    // Each section makes only the rows in sight (and a margin) and
                    // reuses them as the page scrolls.
                    SectionHeading { label: page.board.headings.turn || "" }
                    PageList { objectName: "rows-turn"; Layout.fillWidth: true; scroller: scroll
                               spacing: 0.5 * Theme.rem; model: page.board.turnRows; delegate: gameRow }
                    SectionHeading { label: page.board.headings.alone || "" }
                    PageList { objectName: "rows-alone"; Layout.fillWidth: true; scroller: scroll
                               spacing: 0.5 * Theme.rem; model: page.board.aloneRows; delegate: gameRow }
                    SectionHeading { label: page.board.headings.waiting || "" }
                    PageList { objectName: "rows-waiting"; Layout.fillWidth: true; scroller: scroll
                               spacing: 0.5 * Theme.rem; model: page.board.waitingRows; delegate: gameRow }
                    SectionHeading { label: page.board.headings.open || "" }
                    PageList {
                        objectName: "rows-open"
                        Layout.fillWidth: true
                        scroller: scroll
                        spacing: 0.5 * Theme.rem
                        model: page.board.openRows
                        delegate: OpenRow {
                            required property var row
                            width: ListView.view.width
                            openRow: row
                            logo: page.board.logoOf(row.gameType, row.logoKey)
                            words: page.board.words
                            onWithdrawn: (id) => page.board.answers.withdrawOpen(id)
                            onSeated: (id, strength) => page.board.answers.seatComputer(id, strength)
                        }
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: page.shell && page.shell.promptCards ? true : false
                        visible: active && page.shell.promptCards.emailsShown
                        sourceComponent: EmailsOfferCard { cards: page.shell.promptCards }
                    }
                    Card {
                        objectName: "dashboard-empty"
                        visible: page.board.emptyText !== ""
                        Layout.fillWidth: true
                        Layout.topMargin: 0.5 * Theme.rem
                        implicitHeight: emptyText.implicitHeight + 2 * Theme.rem
                        Text {
                            id: emptyText
                            textFormat: Text.PlainText
                            anchors.fill: parent
                            anchors.margins: Theme.rem
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: page.board.emptyText
                            color: Theme.muted
                            font.pixelSize: 0.875 * Theme.rem
                        }
                    }
                    FailedLoad {
                        objectName: "dashboard-failed"
                        Layout.fillWidth: true
                        Layout.topMargin: 0.5 * Theme.rem
                        text: page.board.failure
                        retryId: "dashboard-again"
                        retryLabel: page.board.words.refresh
                        onRetry: page.board.retry()
                    }
                    SectionHeading { label: page.board.headings.finished || "" }
                    PageList { objectName: "rows-finished"; Layout.fillWidth: true; scroller: scroll
                               spacing: 0.5 * Theme.rem; model: page.board.finishedRows; delegate: gameRow }
                    Button {
                        visible: page.board.finishedButton !== ""
                        elementId: "finished-all"
                        Layout.alignment: Qt.AlignHCenter
                        variant: "ghost"
                        text: page.board.finishedButton
                        onClicked: page.board.toggle_finished()
                    }
                }
                ColumnLayout {
                    objectName: "dashboard-side"
                    Layout.preferredWidth: 300
                    Layout.minimumWidth: 300
                    Layout.maximumWidth: 300
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.rem
                    // The new-game panel, then the friends strip.
                    // Pages made without a shell (tests) leave the column out.
                    Loader {
                        objectName: "new-game-slot"
                        Layout.fillWidth: true
                        active: page.shell && page.shell.catalogue ? true : false
                        visible: active && page.board.startColumn.shown
                        sourceComponent: NewGameColumn {
                            column: page.board.startColumn
                            catalogue: page.shell.catalogue
                            scroller: scroll
                            finder: page.shell.findPlayer
                        }
                    }
                    // Pages made without a shell (tests) leave the friends strip out.
                    Loader {
                        objectName: "friends-slot"
                        Layout.fillWidth: true
                        active: page.shell && page.shell.friendsStrip ? true : false
                        visible: active
                        sourceComponent: FriendsStrip { model: page.shell.friendsStrip }
                    }
                }
            }
        }
    }

    // Over everything, watching only: a press anywhere on the page is the player acting,
    // so a fresh pick's panel is no longer followed. The press goes on to what is under it.
    Item {
        anchors.fill: parent
        z: 1
        PointHandler {
            acceptedButtons: Qt.AllButtons
            grabPermissions: PointerHandler.ApprovesTakeOverByAnything
            onActiveChanged: if (active && page.board) page.board.startColumn.stopReveal()
        }
    }

    // What a swipe uncovers: the delete the row's menu leads with.
    Component {
        id: swipeAction
        Rectangle {
            property var gameRow
            visible: gameRow !== undefined && page.board.answers.swipedKey === gameRow.id
            color: Theme.red
            radius: 0.5 * Theme.rem
            Text {
                textFormat: Text.PlainText
                anchors.right: parent.right
                anchors.rightMargin: Theme.rem
                anchors.verticalCenter: parent.verticalCenter
                text: page.board.answers.swipeLabel
                color: Theme.page
                font.weight: 600
            }
        }
    }

    Component {
        id: requestBlock
        RequestBlock { answers: page.board.answers }
    }

    Component {
        id: gameRow
        GameRow {
            required property var row
            width: ListView.view.width
            gameRow: row
            logo: page.board.logoOf(row.gameType, row.logoKey)
            face: row.opponentId ? page.board.pictureOf(row.opponentId, row.faceKey) : undefined
            words: page.board.words
            requests: requestBlock
            build: function(w) { return page.board.answers.menu(row.id, w) }
            slid: page.board.answers.swipedKey === row.id ? page.board.answers.swipeOffset : 0
            swipe: swipeAction
            // Touchpads and touch screens slide a row sideways; a mouse wheel, or a
            // vertical movement, scrolls the list.
            WheelHandler {
                acceptedDevices: PointerDevice.TouchPad | PointerDevice.TouchScreen
                // Vertical movements never reach it: the list scrolls.
                orientation: Qt.Horizontal
                onWheel: (e) => {
                    const phase = e.phase === Qt.ScrollBegin ? 0
                                : e.phase === Qt.ScrollUpdate || e.phase === Qt.ScrollMomentum ? 1
                                : e.phase === Qt.ScrollEnd ? 2 : -1
                    const lines = e.pixelDelta.x === 0 && e.pixelDelta.y === 0
                    const dx = lines ? e.angleDelta.x / 120 : e.pixelDelta.x
                    const dy = lines ? e.angleDelta.y / 120 : e.pixelDelta.y
                    e.accepted = page.board.answers.scroll(parent.gameRow.id, dx, dy, lines, true, phase,
                                                           page.Window.width)
                }
            }
            onOpened: (id, gameType) => {
                page.board.open(id, gameType)
                page.gameOpened(id, gameType)
            }
            onReplayed: (id, gameType) => page.board.replay(id, gameType)
        }
    }
}
