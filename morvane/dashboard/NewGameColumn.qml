import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../catalogue"
import "../new_game"
import "../pictures"

// The dashboard's new-game column: the heading with its list and grid switch, the
// kind filter, play alone, the start cards, then the picked type's blocks or the
// group start's seats. Everything is read from the column's view; every control
// calls it. `scroller` is the page's scrolling view, moved to reveal a fresh pick.
ColumnLayout {
    id: side
    property var column
    property var catalogue
    property var scroller
    // The shell's find-player panel, placed in the setup under the seats; none in tests.
    property QtObject finder: null
    spacing: 0.75 * Theme.rem
    visible: column.shown

    component IconSwitch: Reach {
        id: sw
        property string icon
        property bool selected
        property string tipText
        implicitWidth: 28
        implicitHeight: 28
        checkable: true
        checked: selected
        HoverHandler { id: swHover; cursorShape: Qt.PointingHandCursor }
        Rectangle {
            anchors.fill: parent
            radius: 0.375 * Theme.rem
            color: sw.selected ? Theme.well : swHover.hovered ? Theme.well : "transparent"
            border.width: sw.selected ? 1 : 0
            border.color: Theme.line
        }
        Image {
            anchors.centerIn: parent
            width: 16
            height: 16
            sourceSize: Qt.size(16, 16)
            source: "image://assets/icons/" + sw.icon + "?c="
                    + encodeURIComponent((sw.selected ? Theme.amber : Theme.muted).toString())
        }
        Tip { look: ({ text: sw.tipText, maxWidth: 360 }); visible: swHover.hovered }
    }
    component Small: Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        visible: text !== ""
        wrapMode: Text.Wrap
        color: Theme.muted
        font.pixelSize: 0.8125 * Theme.rem
    }

    // ---- the heading and its switch
    RowLayout {
        Layout.fillWidth: true
        spacing: 0.25 * Theme.rem
        Text {
            textFormat: Text.PlainText
            objectName: "new-game-title"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            wrapMode: Text.Wrap
            text: side.column.words.title
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 700
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        IconSwitch {
            objectName: "start-card-list"
            key: "reach-start-card-list"
            label: side.column.words.asList
            tipText: side.column.words.asList
            icon: "layout-list.svg"
            selected: side.column.listMode
            onActivated: side.column.chooseList(true)
        }
        IconSwitch {
            objectName: "start-card-grid"
            key: "reach-start-card-grid"
            label: side.column.words.asGrid
            tipText: side.column.words.asGrid
            icon: "layout-grid.svg"
            selected: !side.column.listMode
            onActivated: side.column.chooseList(false)
        }
    }

    // ---- the kind filter
    RowLayout {
        Layout.fillWidth: true
        spacing: 0.25 * Theme.rem
        Repeater {
            model: side.column.kinds
            ChoiceButton {
                required property var modelData
                required property int index
                elementId: modelData.id
                quiet: true
                chosen: modelData.selected
                text: modelData.label
                onClicked: side.column.chooseKind(index)
            }
        }
    }

    // ---- play alone
    ColumnLayout {
        objectName: "play-alone"
        visible: side.column.aloneShown
        Layout.fillWidth: true
        spacing: 0.375 * Theme.rem
        Text {
            textFormat: Text.PlainText
            text: side.column.words.alone
            color: Theme.muted
            font.pixelSize: 0.8125 * Theme.rem
            font.weight: 700
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: side.column.aloneCards
            // The name takes the room it needs: the button goes under the row when the
            // name, the pill and the button do not fit side by side, and the pill under
            // the name when the two still do not fit.
            GridLayout {
                id: aloneCard
                required property var row
                readonly property bool continues: row.gameId !== ""
                readonly property real pad: 0.375 * Theme.rem
                // Layouts round each part up to whole pixels.
                readonly property real cardNeeds: 2 * pad + 24 + pad + Math.ceil(aloneName.implicitWidth)
                                                  + (continues ? pad + Math.ceil(alonePill.implicitWidth) : 0)
                readonly property bool buttonBeside: !continues
                                                     || cardNeeds + columnSpacing + Math.ceil(aloneNew.implicitWidth) <= width
                readonly property bool pillBeside: cardNeeds <= width
                Layout.fillWidth: true
                columns: buttonBeside ? 2 : 1
                columnSpacing: pad
                rowSpacing: pad
                Reach {
                    id: cardBody
                    objectName: aloneCard.row.elementId
                    key: "reach-" + aloneCard.row.elementId
                    label: aloneCard.row.tip
                    Layout.fillWidth: true
                    implicitHeight: Math.max(36, cardLine.implicitHeight + 2 * aloneCard.pad)
                    onActivated: aloneCard.continues
                                 ? side.column.continueAlone(aloneCard.row.gameId, aloneCard.row.key)
                                 : side.column.startAlone(aloneCard.row.key)
                    HoverHandler { id: cardHover; cursorShape: Qt.PointingHandCursor }
                    Tip { look: ({ text: aloneCard.row.tip, maxWidth: 360 }); visible: cardHover.hovered }
                    Rectangle {
                        anchors.fill: parent
                        radius: 0.5 * Theme.rem
                        border.width: 1
                        border.color: Theme.line
                        color: cardHover.hovered ? Theme.well : Theme.surface
                    }
                    GridLayout {
                        id: cardLine
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: aloneCard.pad
                        anchors.rightMargin: aloneCard.pad
                        columnSpacing: aloneCard.pad
                        rowSpacing: 0.25 * Theme.rem
                        GameLogo {
                            Layout.row: 0
                            Layout.column: 0
                            Layout.rowSpan: aloneCard.pillBeside ? 1 : 2
                            picture: side.catalogue ? side.catalogue.logos[aloneCard.row.key] : undefined
                            seed: aloneCard.row.key
                            label: aloneCard.row.name
                            size: 24
                        }
                        Text {
                            id: aloneName
                            objectName: "alone-name-" + aloneCard.row.key
                            Layout.row: 0
                            Layout.column: 1
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: aloneCard.row.name
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                            font.weight: 600
                        }
                        Pill {
                            id: alonePill
                            Layout.row: aloneCard.pillBeside ? 0 : 1
                            Layout.column: aloneCard.pillBeside ? 2 : 1
                            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                            visible: aloneCard.continues
                            label: side.column.words.aloneContinue
                            rgb: 0xf0a13a
                        }
                    }
                }
                Button {
                    id: aloneNew
                    visible: aloneCard.continues
                    Layout.alignment: aloneCard.buttonBeside ? Qt.AlignVCenter : Qt.AlignRight
                    elementId: aloneCard.continues ? aloneCard.row.newId : ""
                    size: "small"
                    variant: "outline"
                    text: side.column.words.aloneNew
                    Accessible.name: aloneCard.row.newName ?? text
                    onClicked: side.column.startAlone(aloneCard.row.key)
                }
            }
        }
        Repeater {
            model: side.column.aloneDailies
            Reach {
                id: dailyRow
                required property var row
                readonly property real pad: 0.375 * Theme.rem
                // The state goes under the title when the two do not fit side by side.
                readonly property bool pillBeside: 2 * pad + 24 + pad + Math.ceil(dailyTitle.implicitWidth) + pad
                                                   + Math.ceil(dailyPill.implicitWidth) <= width
                objectName: row.elementId
                key: "reach-" + row.elementId
                label: row.title
                Layout.fillWidth: true
                implicitHeight: Math.max(36, dailyLine.implicitHeight + 2 * pad)
                onActivated: side.column.openDaily(row.key)
                HoverHandler { id: dailyHover; cursorShape: Qt.PointingHandCursor }
                Rectangle {
                    anchors.fill: parent
                    radius: 0.5 * Theme.rem
                    border.width: 1
                    border.color: Theme.line
                    color: dailyHover.hovered ? Theme.well : Theme.surface
                }
                GridLayout {
                    id: dailyLine
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: dailyRow.pad
                    anchors.rightMargin: dailyRow.pad
                    columnSpacing: dailyRow.pad
                    rowSpacing: 0.25 * Theme.rem
                    GameLogo {
                        Layout.row: 0
                        Layout.column: 0
                        Layout.rowSpan: dailyRow.pillBeside ? 1 : 2
                        picture: side.catalogue ? side.catalogue.logos[dailyRow.row.key] : undefined
                        seed: dailyRow.row.key
                        label: dailyRow.row.title
                        size: 24
                    }
                    Text {
                        id: dailyTitle
                        Layout.row: 0
                        Layout.column: 1
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: dailyRow.row.title
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                    }
                    Pill {
                        id: dailyPill
                        Layout.row: dailyRow.pillBeside ? 0 : 1
                        Layout.column: dailyRow.pillBeside ? 2 : 1
                        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                        label: dailyRow.row.state
                        rgb: dailyRow.row.solved ? 0x2f9e6b : 0x3b82c4
                    }
                }
            }
        }
    }

    // ---- the start cards, as many as fit, then the entry for the rest
    GameTypeList {
        visible: side.column.cardsShown && side.column.listMode && side.catalogue
        Layout.fillWidth: true
        catalogue: side.catalogue
        limit: side.column.cardLimit
    }
    GameTypeGrid {
        visible: side.column.cardsShown && !side.column.listMode && side.catalogue
        Layout.fillWidth: true
        catalogue: side.catalogue
        limit: side.column.cardLimit
        Reach {
            objectName: "all-games-tile"
            key: "reach-all-games-tile"
            visible: side.column.allGamesText !== ""
            label: side.column.allGamesText
            width: parent.tileWidth
            height: 96
            onActivated: side.column.browseAll()
            HoverHandler { id: tileHover; cursorShape: Qt.PointingHandCursor }
            Rectangle {
                anchors.fill: parent
                radius: 0.5 * Theme.rem
                border.width: 1
                border.color: Theme.line
                color: tileHover.hovered ? Theme.well : Theme.surface
            }
            Column {
                anchors.centerIn: parent
                spacing: 0.25 * Theme.rem
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 20
                    height: 20
                    sourceSize: Qt.size(20, 20)
                    source: "image://assets/icons/layout-grid.svg?c=" + encodeURIComponent(Theme.muted.toString())
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: side.column.allGamesText
                    color: Theme.ink
                    font.weight: 600
                }
            }
        }
    }
    // ---- the picked type's detail card, under the grid
    Rectangle {
        id: detail
        objectName: "picked-card"
        visible: side.column.cardShown && side.catalogue
        Layout.fillWidth: true
        implicitHeight: detailRow.implicitHeight + Theme.rem
        radius: 0.5 * Theme.rem
        color: Theme.surface
        border.width: 1
        border.color: Theme.line
        Accessible.role: Accessible.Grouping
        Accessible.name: side.column.cardName
        // Where it was laid out, for the column's view.
        function note() {
            if (visible && width > 0) side.column.noteCardBounds(x, y, width, height)
        }
        onXChanged: note()
        onYChanged: note()
        onWidthChanged: note()
        onHeightChanged: note()
        onVisibleChanged: note()
        RowLayout {
            id: detailRow
            anchors.fill: parent
            anchors.margins: 0.5 * Theme.rem
            spacing: 0.5 * Theme.rem
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 0.125 * Theme.rem
                Text {
                    objectName: "picked-card-name"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    elide: Text.ElideRight
                    text: side.column.cardName
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                    font.weight: 600
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "picked-card-players"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    elide: Text.ElideRight
                    text: side.column.cardPlayers
                    color: Theme.muted
                    font.pixelSize: 0.75 * Theme.rem
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Pill {
                objectName: "picked-card-beta"
                visible: side.column.cardBeta !== ""
                label: side.column.cardBeta
                rgb: side.column.words.betaRgb
            }
            Button {
                visible: side.column.cardRules
                elementId: "picked-rules"
                size: "small"
                variant: "outline"
                text: side.column.words.rules
                onClicked: side.column.openCardRules()
            }
        }
    }
    Reach {
        objectName: "all-games"
        key: "reach-all-games"
        visible: side.column.listMode && side.column.allGamesText !== ""
        label: side.column.allGamesText
        Layout.fillWidth: true
        implicitHeight: 36
        onActivated: side.column.browseAll()
        HoverHandler { id: rowHover; cursorShape: Qt.PointingHandCursor }
        Rectangle {
            anchors.fill: parent
            radius: 0.5 * Theme.rem
            border.width: 1
            border.color: Theme.line
            color: rowHover.hovered ? Theme.well : Theme.surface
        }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: side.column.allGamesText
            color: Theme.ink
            font.weight: 600
        }
    }

    // ---- the group start's seats
    component GroupSeats: ColumnLayout {
        objectName: "group-seats"
        visible: side.column.groupShown
        spacing: 0.375 * Theme.rem
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: side.column.groupTitle
                color: Theme.ink
                font.weight: 600
            }
            Button {
                elementId: "group-start-cancel"
                size: "small"
                variant: "ghost"
                text: side.column.words.cancel
                onClicked: side.column.cancelGroup()
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "group-seats-notice"
            Layout.fillWidth: true
            visible: text !== ""
            wrapMode: Text.Wrap
            text: side.column.groupNotice
            color: Theme.red
            font.pixelSize: 0.8125 * Theme.rem
        }
        Repeater {
            model: side.column.groupMembers
            RowLayout {
                required property var row
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                Checkbox {
                    elementId: row.elementId
                    text: row.name
                    checked: row.ticked
                    enabled: !row.blocked
                    onTurned: side.column.tickMember(row.id)
                }
                Text {
                    textFormat: Text.PlainText
                    visible: row.blocked
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    elide: Text.ElideRight
                    text: side.column.words.blocked
                    color: Theme.muted
                    font.pixelSize: 0.75 * Theme.rem
                }
            }
        }
    }

    // ---- the picked type
    ColumnLayout {
        id: picked
        objectName: "picked-panel"
        visible: side.column.pickedShown
        Layout.fillWidth: true
        spacing: 0.75 * Theme.rem

        Flow {
            visible: side.column.dailyShown
            Layout.fillWidth: true
            spacing: 0.375 * Theme.rem
            Button {
                elementId: "daily-today"
                variant: "outline"
                size: "small"
                text: side.column.todayText
                onClicked: side.column.openDaily(side.column.pickedKey)
            }
            Button {
                elementId: "daily-board"
                variant: "outline"
                size: "small"
                text: side.column.words.dailyBoard
                onClicked: side.column.openDailyBoard()
            }
        }

        ColumnLayout {
            objectName: "open-of-type"
            visible: side.column.openHeading !== ""
            Layout.fillWidth: true
            spacing: 0.375 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: side.column.openHeading
                color: Theme.ink
                font.weight: 600
                font.pixelSize: 0.875 * Theme.rem
            }
            Repeater {
                model: side.column.openRows
                Rectangle {
                    id: openRow
                    required property var row
                    objectName: row.elementId
                    Layout.fillWidth: true
                    implicitHeight: openLines.implicitHeight + Theme.rem
                    radius: 0.5 * Theme.rem
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.line
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 0.5 * Theme.rem
                        spacing: 0.5 * Theme.rem
                        ColumnLayout {
                            id: openLines
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            spacing: 0
                            Small { text: openRow.row.meta; color: Theme.ink }
                            Small { text: openRow.row.options }
                            Small { text: openRow.row.rules }
                        }
                        Button {
                            elementId: openRow.row.takeId
                            size: "small"
                            variant: "primary"
                            loading: side.column.busy
                            text: side.column.words.take
                            onClicked: side.column.takeOpen(openRow.row.gameId)
                        }
                    }
                }
            }
            Button {
                visible: side.column.showAllText !== ""
                elementId: "open-of-type-all"
                size: "small"
                variant: "link"
                text: side.column.showAllText
                onClicked: side.column.showAllOpen()
            }
        }

        GroupSeats { Layout.fillWidth: true }

        NewGamePanel {
            Layout.fillWidth: true
            setup: side.column.setup
            finder: side.finder
            membersShown: false
        }

        RowLayout {
            visible: side.column.totalText !== ""
            Layout.fillWidth: true
            Small { objectName: "running-total"; text: side.column.totalText }
            Button {
                visible: side.column.highScoresShown
                elementId: "high-scores"
                size: "small"
                variant: "link"
                text: side.column.words.highScores
                onClicked: side.column.openHighScores()
            }
        }

        Button {
            elementId: "start-game"
            Layout.fillWidth: true
            variant: "primary"
            disabled: !side.column.startEnabled
            loading: side.column.busy
            text: side.column.words.start
            onClicked: side.column.start()
        }
    }

    GroupSeats {
        visible: side.column.groupShown && !side.column.pickedShown
        Layout.fillWidth: true
    }

    // A fresh pick scrolls its panel's end, the start button, into view once the layout
    // placed it, and again as the setup and the open games fill in, until the player
    // scrolls the page or acts on it.
    readonly property bool wantsReveal: column.revealPick && picked.visible
    onWantsRevealChanged: if (wantsReveal) Qt.callLater(side.reveal)
    Connections {
        target: picked
        function onHeightChanged() { Qt.callLater(side.reveal) }
        function onYChanged() { Qt.callLater(side.reveal) }
    }
    // The focus moving into the column is the player acting (the page takes presses):
    // the page no longer moves under them.
    readonly property Item focusItem: Window.activeFocusItem
    onFocusItemChanged: {
        for (let i = focusItem; i; i = i.parent)
            if (i === side) { side.column.stopReveal(); return }
    }
    // Where this column last put the page; any other place is the player's.
    property real placedY: NaN
    Connections {
        target: side.scroller
        ignoreUnknownSignals: true
        function onContentHeightChanged() { Qt.callLater(side.reveal) }
        function onHeightChanged() { Qt.callLater(side.reveal) }
        function onContentYChanged() {
            if (!(Math.abs(side.scroller.contentY - side.placedY) < 0.5)) side.column.stopReveal()
        }
    }
    function reveal() {
        if (!side.scroller || !picked.visible) return
        if (picked.height <= 0) { Qt.callLater(side.reveal); return }
        const top = picked.mapToItem(side.scroller, 0, 0)
        const d = side.column.reveal(top.y, top.y + picked.height, 0, side.scroller.height)
        if (d <= 0) return
        side.placedY = Math.min(side.scroller.contentY + d,
                                Math.max(0, side.scroller.contentHeight - side.scroller.height))
        side.scroller.contentY = side.placedY
    }
}
