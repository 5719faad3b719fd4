import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Games.Sudoku

// The Sudoku table: the grid in a scroll area, and beside or under it the keypad with,
// when there is room beside the grid, the legend of the keys. Every cell, key and
// colour comes from the table; this file lays them out and forwards the pointer.
Item {
    id: root
    property SudokuTable table: null
    readonly property real cell: table ? table.cellSize : 0
    implicitWidth: table && table.shown ? layout.implicitWidth : 0
    implicitHeight: table && table.shown ? layout.implicitHeight : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // Keys reach the table when a cell has the focus; the game screen hands it the rest.
    Keys.onPressed: (e) => { if (root.table !== null && root.table.typed(e.key, e.modifiers, e.text)) e.accepted = true }

    GridLayout {
        id: layout
        flow: root.table && root.table.wideLayout ? GridLayout.LeftToRight : GridLayout.TopToBottom
        columns: root.table && root.table.wideLayout ? 2 : 1
        rows: root.table && root.table.wideLayout ? 1 : 2
        columnSpacing: 32
        rowSpacing: 32

        Flickable {
            id: scroller
            objectName: "sudoku-board"
            readonly property real boardWidth: root.table ? root.table.boardWidth : 0
            readonly property real boardHeight: root.table ? root.table.boardHeight : 0
            readonly property bool overflows: root.table !== null && root.table.overflows
            Layout.alignment: Qt.AlignCenter
            Layout.preferredWidth: overflows ? Math.min(boardWidth, root.table.roomWidth) : boardWidth
            Layout.preferredHeight: overflows ? Math.min(boardHeight, root.table.roomHeight) : boardHeight
            clip: overflows
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalAndVerticalFlick
            contentWidth: boardWidth
            contentHeight: boardHeight
            Basic.ScrollBar.vertical: Basic.ScrollBar { policy: Basic.ScrollBar.AsNeeded }
            Basic.ScrollBar.horizontal: Basic.ScrollBar { policy: Basic.ScrollBar.AsNeeded }

            Box {
                id: board
                objectName: "board"
                width: scroller.boardWidth
                height: scroller.boardHeight
                // A full grid's lines are its background; a grid with holes draws
                // each cell's frame instead.
                color: root.table && root.table.full ? root.table.thickLine : "transparent"
                radius: root.table && root.table.full ? 6 : 0
                shadows: root.table && root.table.full ? "large" : []

                Repeater {
                    model: root.table ? root.table.cells : null
                    delegate: Rectangle {
                        required property bool hole
                        required property bool backdrop
                        required property real cellX
                        required property real cellY
                        required property real backX
                        required property real backY
                        required property real backWidth
                        required property real backHeight
                        visible: !hole && backdrop
                        x: cellX + backX
                        y: cellY + backY
                        width: backWidth
                        height: backHeight
                        color: root.table ? root.table.thickLine : "transparent"
                    }
                }
                Repeater {
                    model: root.table ? root.table.cells : null
                    delegate: Rectangle {
                        required property bool hole
                        required property real cellX
                        required property real cellY
                        required property real underWidth
                        required property real underHeight
                        visible: !hole
                        x: cellX
                        y: cellY
                        width: underWidth
                        height: underHeight
                        color: root.table ? root.table.thinLine : "transparent"
                    }
                }
                GridBoard {
                    model: root.table ? root.table.cells : null
                    cell: Component {
                        GridCell {
                            id: place
                            required property bool hole
                            required property int cell
                            required property real cellX
                            required property real cellY
                            required property bool diagonal
                            required property real highlight
                            required property bool wrong
                            required property string digit
                            required property color digitColour
                            required property int digitWeight
                            required property var notes
                            required property string centre
                            required property real centreSize
                            required property string refused
                            required property real refusedOpacity
                            required property bool marked
                            required property string spoken
                            required property bool menu
                            readonly property real size: root.cell
                            objectName: hole ? name : "cell-" + cell
                            visible: !hole
                            x: cellX
                            y: cellY
                            width: size
                            height: size

                            Rectangle { anchors.fill: parent; color: place.fill }
                            Rectangle {
                                anchors.fill: parent
                                visible: place.diagonal
                                color: root.table ? root.table.diagonalTint : "transparent"
                            }
                            Rectangle {
                                anchors.fill: parent
                                visible: place.highlight > 0
                                opacity: place.highlight
                                color: root.table ? root.table.highlightColour : "transparent"
                            }
                            Rectangle {
                                anchors.fill: parent
                                visible: place.wrong
                                opacity: 0.12
                                color: root.table ? root.table.wrongInk : "transparent"
                            }
                            Grid {
                                // A hole's row has no notes.
                                visible: !!place.notes && place.notes.length > 0
                                columns: root.table ? root.table.noteColumns : 1
                                Repeater {
                                    model: place.notes || []
                                    Text {
                                        required property var modelData
                                        width: place.size / (root.table ? root.table.noteColumns : 1)
                                        height: width
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        textFormat: Text.PlainText
                                        text: modelData.text
                                        color: modelData.colour
                                        font.pixelSize: Math.max(place.size * 0.24, 7)
                                        font.weight: modelData.bold ? Font.Bold : Font.Normal
                                    }
                                }
                            }
                            Rectangle {
                                visible: place.centre !== ""
                                anchors.centerIn: parent
                                width: centreText.implicitWidth + 4
                                height: centreText.implicitHeight
                                radius: 3
                                color: place.fill
                                Text {
                                    id: centreText
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: place.centre
                                    color: root.table ? root.table.entryInk : "black"
                                    font.pixelSize: Math.max(place.centreSize, 1)
                                    font.weight: Font.Medium
                                }
                            }
                            Text {
                                anchors.fill: parent
                                visible: place.digit !== ""
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.PlainText
                                text: place.digit
                                color: place.digitColour
                                font.pixelSize: place.size * 0.58
                                // A delegate made before its row is filled holds weight 0, which QFont refuses.
                                font.weight: place.digitWeight > 0 ? place.digitWeight : Font.Medium
                            }
                            Rectangle {
                                anchors.fill: parent
                                visible: place.refused !== ""
                                opacity: place.refusedOpacity
                                color: place.fill
                                Text {
                                    anchors.fill: parent
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    textFormat: Text.PlainText
                                    text: place.refused
                                    color: root.table ? root.table.wrongInk : "red"
                                    font.pixelSize: place.size * 0.58
                                    font.weight: Font.Medium
                                }
                            }
                            // A right press, a long press or the menu keys open the
                            // cell's menu, which selects the cell first.
                            ContextDropdown {
                                objectName: "menu-cell-" + place.cell
                                anchors.fill: parent
                                build: place.menu ? ((w) => root.table.openMenu(place.cell, w)) : null
                                Reach {
                                    id: reach
                                    objectName: "reach-cell-" + place.cell
                                    anchors.fill: parent
                                    key: place.hole ? "" : "cell-" + place.cell
                                    label: place.spoken
                                    role: Accessible.Button
                                    checkable: true
                                    checked: place.marked
                                    onActivated: root.table.press(place.cell)
                                    // Keys typed while a cell has the focus reach the table.
                                    // What the table leaves (Enter, Space, the menu keys) goes on
                                    // to the cell and its menu.
                                    Keys.onPressed: (e) => {
                                        if (root.table !== null && root.table.typed(e.key, e.modifiers, e.text))
                                            e.accepted = true
                                    }
                                    TapHandler {
                                        acceptedButtons: Qt.RightButton
                                        onPressedChanged: if (pressed) root.table.press(place.cell)
                                    }
                                    HoverHandler { id: pointer; cursorShape: Qt.PointingHandCursor }
                                    Tip {
                                        visible: pointer.hovered && place.tooltip !== undefined
                                        look: place.tooltip !== undefined ? place.tooltip : ({ text: "", maxWidth: 0 })
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            visible: root.table !== null && root.table.keypadShown
            Layout.alignment: Qt.AlignCenter
            spacing: 32

            // The keypad: rows of digit keys; a left click plays the digit in the
            // chosen cell, a right press writes it as a note.
            Grid {
                id: keypad
                objectName: "keypad"
                columns: root.table ? Math.max(root.table.keysPerRow, 1) : 1
                spacing: 8
                Repeater {
                    model: root.table ? root.table.keys : null
                    delegate: Reach {
                        id: key
                        required property var row
                        readonly property real side: root.table ? root.table.keySize : 0
                        objectName: "digit-" + row.digit
                        width: side
                        height: side * 1.15
                        opacity: row.opacity
                        key: "digit-" + row.digit
                        label: String(row.digit)
                        onActivated: root.table.typeDigit(row.digit)
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.rem * 0.5
                            color: keyHover.hovered ? Theme.well : Theme.surface
                            border.width: 1
                            border.color: root.table && root.table.noting ? root.table.entryInk : Theme.line
                        }
                        Column {
                            anchors.centerIn: parent
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                textFormat: Text.PlainText
                                text: String(key.row.digit)
                                font.pixelSize: key.side * (root.table && root.table.noting ? 0.36 : 0.5)
                                font.weight: Font.Medium
                                color: root.table && root.table.noting ? root.table.mutedInk : Theme.ink
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: root.table !== null && root.table.digitsLeft
                                textFormat: Text.PlainText
                                text: key.row.left
                                font.pixelSize: Math.max(key.side * 0.2, 8)
                                color: Theme.muted
                            }
                        }
                        TapHandler {
                            acceptedButtons: Qt.RightButton
                            onPressedChanged: if (pressed) root.table.noteDigit(key.row.digit)
                        }
                        HoverHandler { id: keyHover; cursorShape: Qt.PointingHandCursor }
                    }
                }
            }

            // The legend of the keys, only beside the grid.
            Column {
                objectName: "legend"
                visible: root.table !== null && root.table.legendShown
                width: root.table ? root.table.legendWidth : 0
                spacing: Theme.rem * 0.375
                Repeater {
                    model: root.table ? root.table.legend : null
                    delegate: RowLayout {
                        required property var row
                        width: parent.width
                        spacing: Theme.rem * 0.75
                        Item {
                            Layout.preferredWidth: parent.width * 0.36
                            Layout.minimumWidth: Layout.preferredWidth
                            Layout.maximumWidth: Layout.preferredWidth
                            implicitHeight: cap.implicitHeight
                            Rectangle {
                                id: cap
                                anchors.right: parent.right
                                implicitWidth: capText.implicitWidth + Theme.rem * 0.75
                                implicitHeight: capText.implicitHeight + 4
                                radius: 4
                                color: "transparent"
                                border.width: 1
                                border.color: Theme.line
                                Text {
                                    id: capText
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: row.cap
                                    color: Theme.ink
                                    font.pixelSize: Theme.rem * 0.75
                                }
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            textFormat: Text.PlainText
                            text: row.what
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.muted
                            font.pixelSize: Theme.rem * 0.75
                        }
                    }
                }
            }
        }
    }

    GlideFrames { target: root.table }
}
