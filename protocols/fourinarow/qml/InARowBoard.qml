import QtQuick
import Morvane.Kit
import Morvane.Games.FourInARow

// The board of a Four in a row table: the frame, the cells the table describes, and
// the areas where a press plays. Everything shown comes from the table.
Item {
    id: board
    property InARowTable table: null
    readonly property real cell: table ? table.cellSize : 0
    implicitWidth: table && table.shown ? table.columns * cell + 22 : 0
    implicitHeight: table && table.shown ? table.rows * cell + 22 : 0
    visible: table !== null && table.shown

    Box {
        id: frame
        anchors.fill: parent
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: board.table ? board.table.frameLight : "transparent"
        gradientEnd: board.table ? board.table.frameDark : "transparent"
        borderColor: board.table ? board.table.frameEdge : "transparent"
        borderWidth: 1
    }
    Rectangle {
        id: grid
        x: 10; y: 10
        width: board.table ? board.table.columns * board.cell : 0
        height: board.table ? board.table.rows * board.cell : 0
        radius: Theme.rem * 0.5
        color: board.table ? board.table.grid : "transparent"

        Repeater {
            model: board.table ? board.table.cells : null
            delegate: Item {
                required property var row
                x: row.column * board.cell
                y: row.row * board.cell
                width: board.cell
                height: board.cell
                Rectangle {
                    x: parent.width * 0.09; y: x
                    width: parent.width * 0.82; height: width
                    radius: width / 2
                    color: row.hasPreview ? row.preview : row.fill
                    border.width: 2
                    border.color: row.edge
                    opacity: row.disc ? row.opacity : 1
                }
                Rectangle {
                    visible: row.ring
                    x: parent.width * 0.05; y: x
                    width: parent.width * 0.9; height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: Math.max(2, parent.width * 0.06)
                    border.color: Theme.accent
                }
                Rectangle {
                    visible: row.hasDot
                    x: parent.width * 0.41; y: x
                    width: parent.width * 0.18; height: width
                    radius: width / 2
                    color: row.dot
                }
            }
        }
        Repeater {
            model: board.table ? board.table.targets : null
            delegate: Item {
                required property var row
                x: row.column * board.cell
                y: row.whole ? 0 : row.row * board.cell
                width: board.cell
                height: row.whole ? grid.height : board.cell
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                    onHoveredChanged: hovered ? board.table.hover(row.column, row.row) : board.table.unhover()
                }
                TapHandler { onTapped: board.table.press(row.column, row.row) }
            }
        }
    }
    FrameAnimation {
        running: board.table !== null && board.table.animating
        onTriggered: board.table.frame()
    }
}
