import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The game screen. While nothing was ever put on the table: the loading view with the
// load's error and "Try again". Then the game view: the main column (the seat row's
// place, the action bar, the moves log's place, the table area) and the side column
// with the panel and its edge, centred in the window; a window too narrow for both
// shows the panel alone. The sizes, the bar's contents and every decision come from the
// screen; the view lays them out and hands keys, presses and measurements back.
FocusScope {
    id: view
    property GameScreenModel screen: null
    readonly property var sizes: screen ? screen.sizes : ({})
    readonly property bool narrow: screen !== null && !screen.loading && sizes.narrow === true
    readonly property bool replaying: screen !== null && screen.replay.title !== undefined
    // Keys reach the table only while the screen itself holds the focus.
    readonly property alias keyTarget: keyTarget
    focus: true

    function sized() { if (screen && width > 0 && height > 0) screen.window_sized(width, height) }
    onWidthChanged: sized()
    onHeightChanged: sized()
    onScreenChanged: sized()

    Rectangle { anchors.fill: parent; color: Theme.page }

    Item {
        id: keyTarget
        objectName: "game-focus"
        focus: true
        // Where the focus lands on opening a game: a screen reader hears the headline.
        Accessible.role: Accessible.Pane
        Accessible.name: view.screen ? view.screen.bar.headline : ""
        Accessible.focusable: true
    }
    Keys.onPressed: (event) => {
        if (view.screen && view.screen.key_pressed(event.key, event.modifiers, event.text, keyTarget.activeFocus))
            event.accepted = true
    }

    Connections {
        target: view.screen
        function onResize_window(width, height) {
            if (view.Window.window) view.Window.window.width = width
        }
        function onFocus_asked() { keyTarget.forceActiveFocus() }
    }
    // What held the focus may go with the position (a card played, a button of the
    // turn): the focus falls to the scope around it, where keys reach nothing. It goes
    // back to where they reach the table, as on opening.
    function refocus() {
        const at = view.Window.activeFocusItem
        if (at === view || (at !== null && at === host.loader)) keyTarget.forceActiveFocus()
    }
    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(view.refocus) }
    }

    // ---- the loading view
    Column {
        objectName: "game-loading"
        visible: view.screen !== null && view.screen.loading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 3 * Theme.rem
        spacing: Theme.rem * 0.75
        width: Math.min(parent.width - 2 * Theme.rem, Theme.rem * 26)

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.screen ? view.screen.words.loading : ""
            color: Theme.muted
            font.pixelSize: Theme.rem
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "game-error"
            visible: text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: view.screen ? view.screen.error : ""
            color: Theme.red
            font.pixelSize: Theme.rem * 0.875
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Button {
            elementId: "game-again"
            visible: view.screen !== null && view.screen.error !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.screen ? view.screen.words.tryAgain : ""
            onClicked: view.screen.retry()
        }
    }

    // ---- the panel-only view of a narrow window
    ColumnLayout {
        objectName: "panel-only"
        visible: view.narrow
        x: 16
        y: 12
        width: view.width - 32
        // No taller than the screen, which a small display can make lower than the floor.
        height: Math.min(view.sizes.panelOnlyH || 0, view.height - 24)
        spacing: 0.75 * Theme.rem
        Button {
            elementId: "back-to-game"
            iconName: "chevron-left"
            text: view.screen ? view.screen.panelWords.back : ""
            onClicked: view.screen.close_panel()
        }
        GameSidePanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            screen: view.screen
            visible: view.narrow
        }
    }

    // ---- the game view
    RowLayout {
        id: columns
        objectName: "game-view"
        visible: view.screen !== null && !view.screen.loading && !view.narrow
        x: 16
        y: 12
        width: view.width - 32
        height: view.height - 24
        spacing: 0

        Item { Layout.fillWidth: true; Layout.preferredWidth: 0; Layout.minimumWidth: 0 }

        ColumnLayout {
            id: main
            objectName: "main-column"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: Math.min(view.sizes.mainW || 0, columns.width)
            Layout.minimumWidth: Math.min(view.sizes.mainMin || 0, view.sizes.mainW || 0)
            Layout.maximumWidth: view.sizes.mainW || 0
            Layout.fillHeight: true
            spacing: 0.75 * Theme.rem
            onXChanged: told()
            onWidthChanged: told()
            onHeightChanged: told()
            function told() { if (view.screen) view.screen.column_measured(x + columns.x, y + columns.y, width, height) }

            SeatRow {
                objectName: "seat-row"
                visible: view.sizes.seats === true
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.preferredHeight: Math.max(66, implicitHeight)
                screen: view.screen
            }
            GameActionBar {
                id: actionBar
                visible: !view.replaying
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                screen: view.screen
                measureRoot: view
                onGearClicked: view.screen.toggle_gear()
            }
            // In the bar's place while a replay runs.
            GameReplayCard {
                visible: view.replaying
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                screen: view.screen
            }
            GameMovesLog {
                visible: view.screen !== null && view.screen.log.shown === true
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                screen: view.screen
            }
            Item {
                id: tableArea
                objectName: "table-area"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 0
                // The board stands at the top of the area, centred across it; the
                // column's room left under it stays empty. A window that a small screen
                // keeps smaller than the table needs scrolls the board inside the area.
                ScrollArea {
                    id: tableScroll
                    objectName: "table-scroll"
                    anchors.fill: parent
                    bothAxes: true
                    readonly property bool overflows: contentWidth > width + 0.5 || contentHeight > height + 0.5
                    clip: overflows
                    contentWidth: Math.max(width, host.boardWidth)
                    contentHeight: host.boardHeight
                    GameTableHost {
                        id: host
                        width: tableScroll.contentWidth
                        height: host.boardHeight
                        fitsItself: false
                        bridge: view.screen ? view.screen.bridge : null
                    }
                }
                // Filled by the result banner and, while a win is celebrated, the confetti.
                ResultBanner { objectName: "result-slot"; anchors.fill: parent; screen: view.screen }
                ConfettiLayer { objectName: "confetti-slot"; anchors.fill: parent; screen: view.screen }
                // A press on the table focuses the screen and counts as a touch; the
                // table still has the press.
                PointHandler {
                    acceptedButtons: Qt.AllButtons
                    grabPermissions: PointerHandler.ApprovesTakeOverByAnything
                    onActiveChanged: if (active) { keyTarget.forceActiveFocus(); view.screen.table_touched() }
                }
            }
        }

        Item {
            id: side
            objectName: "side-column"
            visible: view.sizes.sideColumn === true
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            Layout.preferredWidth: (view.sizes.sideW || 0) + 0.75 * Theme.rem
            Layout.minimumWidth: Layout.preferredWidth
            Layout.maximumWidth: Layout.preferredWidth

            GameSidePanel {
                id: sidePanel
                visible: view.sizes.sideWanted === true && !decisionPanel.visible
                x: 0.75 * Theme.rem
                width: view.sizes.sideW || 0
                height: parent.height
                screen: view.screen
            }
            // The computer opponent's decision at the replay step shown, for operators.
            GameDecisionPanel {
                id: decisionPanel
                visible: view.screen !== null && view.screen.decision !== null && view.screen.decision !== undefined
                x: 0.75 * Theme.rem
                width: view.sizes.sideW || 0
                height: parent.height
                decision: view.screen ? view.screen.decision : null
            }
            // The edge: drag to resize, double-click to reset.
            Item {
                id: edge
                objectName: "panel-edge"
                visible: sidePanel.visible || decisionPanel.visible
                x: sidePanel.x + sidePanel.width - 2
                width: 16
                height: parent.height
                Accessible.role: Accessible.Separator
                Accessible.name: view.screen ? view.screen.panelWords.edge : ""
                readonly property bool lit: view.screen !== null && view.screen.dragging || edgeArea.containsMouse
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 2
                    height: parent.height - grip.height
                    radius: 1
                    color: Theme.amber
                    opacity: view.screen && view.screen.dragging ? 0.9 : edgeArea.containsMouse ? 0.7 : 0
                }
                Icon {
                    id: grip
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: 16
                    name: "resize-corner"
                    color: edge.lit ? Theme.amber : Theme.muted
                }
                MouseArea {
                    id: edgeArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.SplitHCursor
                    function room() {
                        const w = view.Window.window
                        if (!w || !w.screen || Qt.platform.pluginName === "wayland" || Qt.platform.pluginName === "offscreen")
                            return -1
                        if (w.visibility === Window.Maximized || w.visibility === Window.FullScreen) return -1
                        return (w.screen.virtualX + w.screen.width) - (w.x + w.width)
                    }
                    function windowX(mouse) { return edgeArea.mapToItem(view, mouse.x, 0).x }
                    onPressed: (mouse) => {
                        const r = room()
                        view.screen.edge_pressed(windowX(mouse), 1, r >= 0, Math.max(r, 0))
                    }
                    onDoubleClicked: (mouse) => {
                        const r = room()
                        view.screen.edge_pressed(windowX(mouse), 2, r >= 0, Math.max(r, 0))
                    }
                    onPositionChanged: (mouse) => view.screen.edge_moved(windowX(mouse), (mouse.buttons & Qt.LeftButton) !== 0)
                    onReleased: view.screen.edge_released()
                    Basic.ToolTip.visible: containsMouse && !pressed
                    Basic.ToolTip.text: view.screen ? view.screen.panelWords.edge : ""
                    Basic.ToolTip.delay: 600
                }
            }
        }

        Item { Layout.fillWidth: true; Layout.preferredWidth: 0; Layout.minimumWidth: 0 }
    }

    // ---- the gear's box bottom, the panel under it
    // The gear moves with every item between it and the screen (its button row, the
    // bar, the main column), so the panel is placed again whenever one of them moves.
    Connections {
        target: actionBar.gear
        function onXChanged() { gearPanel.place() }
        function onYChanged() { gearPanel.place() }
        function onWidthChanged() { gearPanel.place() }
        function onHeightChanged() { gearPanel.place() }
    }
    Connections {
        target: actionBar.gear.parent
        function onXChanged() { gearPanel.place() }
        function onYChanged() { gearPanel.place() }
    }
    Connections {
        target: actionBar
        function onXChanged() { gearPanel.place() }
        function onYChanged() { gearPanel.place() }
    }
    Connections {
        target: main
        function onXChanged() { gearPanel.place() }
        function onYChanged() { gearPanel.place() }
    }
    // The panel's large shadow, drawn round it.
    Box {
        visible: gearPanel.visible
        z: 99
        x: gearPanel.x - margin
        y: gearPanel.y - margin
        width: gearPanel.width + 2 * margin
        height: gearPanel.height + 2 * margin
        margin: 24
        radius: gearPanel.radius
        color: "transparent"
        shadows: "large"
    }
    Card {
        id: gearPanel
        objectName: "settings-panel"
        label: view.screen ? view.screen.gearWords.title : ""
        visible: view.screen !== null && view.screen.gearOpen && columns.visible
        z: 100
        width: 320
        height: Math.min((gearColumn.item ? gearColumn.item.implicitHeight : 0) + 2 * Theme.rem, view.screen ? view.screen.gearLimit : 160)
        function place() {
            const g = actionBar.gear
            const p = g.mapToItem(view, 0, 0)
            x = Math.max(8, p.x + g.width - width)
            y = p.y + 44
            if (view.screen) view.screen.gear_laid_out(p.y + g.height)
        }
        onVisibleChanged: if (visible) place()
        // Hover and wheel stop here.
        MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton; onWheel: (wheel) => wheel.accepted = true }
        ScrollArea {
            anchors.fill: parent
            anchors.margins: Theme.rem
            Loader {
                id: gearColumn
                width: gearPanel.width - 2 * Theme.rem
                active: gearPanel.visible
                sourceComponent: ColumnLayout {
                width: gearColumn.width
                spacing: 0.75 * Theme.rem
                Text {
                    textFormat: Text.PlainText
                    visible: view.screen !== null && view.screen.gearHasRows
                    text: view.screen ? view.screen.gearWords.heading : ""
                    color: Theme.ink
                    font.weight: 600
                    font.pixelSize: Theme.rem
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                SettingsRowList {
                    visible: view.screen !== null && view.screen.gearHasRows
                    Layout.fillWidth: true
                    rows: view.screen.gearRows
                }
                SettingsRowList {
                    Layout.fillWidth: true
                    rows: view.screen.gearMotion
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 0.25 * Theme.rem
                    Button {
                        Layout.alignment: Qt.AlignRight
                        elementId: "game-type-settings"
                        variant: "link"
                        text: view.screen ? view.screen.gearWords.gameLink : ""
                        onClicked: view.screen.gear_link(false)
                    }
                    Button {
                        Layout.alignment: Qt.AlignRight
                        elementId: "app-settings"
                        variant: "link"
                        text: view.screen ? view.screen.gearWords.appLink : ""
                        onClicked: view.screen.gear_link(true)
                    }
                }
            }
            }
        }
    }

    // ---- the moves menu, right of the main column or under the Moves button
    Item {
        id: movesAnchor
        x: view.screen ? view.screen.movesAnchor.x : 0
        y: view.screen ? view.screen.movesAnchor.y - 4 : 0
        width: 300
        height: 0
    }
    Basic.Popup {
        id: movesPopup
        parent: movesAnchor
        y: 4
        padding: 0
        margins: 8
        background: null
        focus: true
        closePolicy: Basic.Popup.CloseOnPressOutside
        visible: view.screen !== null && view.screen.movesMenu !== null
        property bool dismissing: false
        onAboutToHide: if (view.screen && view.screen.movesMenu && !dismissing) view.screen.movesMenu.pressedOutside()
        onClosed: { dismissing = false; keyTarget.forceActiveFocus() }
        // The popup's own item stands around the menu on the bus and holds the focus
        // with it, so it carries the menu's name too.
        onOpened: contentItem.parent.Accessible.name = Qt.binding(() => view.screen ? view.screen.log.title : "")
        Connections {
            target: view.screen ? view.screen.movesMenu : null
            function onDismissed() { movesPopup.dismissing = true; movesPopup.close() }
        }
        contentItem: Loader {
            active: view.screen !== null && view.screen.movesMenu !== null
            focus: true
            sourceComponent: DropdownPanel {
                vm: view.screen.movesMenu
                focus: true
                Accessible.name: view.screen ? view.screen.log.title : ""
            }
        }
    }

    // The gear's press rule comes first: a press on the gear toggles and stops there;
    // any other press while the panel is open closes it and still reaches what lies
    // beneath; presses inside the panel go to its rows.
    MouseArea {
        objectName: "gear-presses"
        anchors.fill: parent
        z: 1000
        acceptedButtons: Qt.AllButtons
        enabled: view.screen !== null && columns.visible
        onWheel: (wheel) => wheel.accepted = false
        function inside(item, mouse) {
            if (!item.visible) return false
            const p = item.mapFromItem(view, mouse.x, mouse.y)
            return p.x >= 0 && p.y >= 0 && p.x < item.width && p.y < item.height
        }
        onPressed: (mouse) => {
            if (inside(actionBar.gear, mouse)) {
                view.screen.toggle_gear()
                mouse.accepted = true
                return
            }
            if (view.screen.gearOpen && !inside(gearPanel, mouse)) view.screen.toggle_gear()
            mouse.accepted = false
        }
    }

    // The report form and the block question, over the window.
    ReportDialog { form: view.screen ? view.screen.reportForm : null }
    BlockAlert { questions: view.screen ? view.screen.blockLayer : null }
    // The turn pulse runs only while the window is seen (exposed and not minimised).
    readonly property bool seen: Window.window !== null && Window.visibility !== Window.Hidden
                                 && Window.visibility !== Window.Minimized
    onSeenChanged: if (screen) screen.window_seen(seen)
}
