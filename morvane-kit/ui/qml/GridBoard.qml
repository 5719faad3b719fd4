import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A board of equal cells. The C++ grid look places one `cell` delegate per cell (row by
// row from the top left) and answers which cell lies under a board point; children
// declared inside the board are drawn above the cells.
//
//   GridBoard { id: board; columns: 7; rows: 6; cellWidth: 64; cellHeight: 64
//       cell: Component { GridCell { Rectangle { anchors.fill: parent; color: "navy" } } }
//       TapHandler { onTapped: (p) => { const c = board.cellAt(p.position.x, p.position.y); ... } } }
Item {
    id: board
    property alias columns: cells.columns
    property alias rows: cells.rows
    property alias cellWidth: cells.cellWidth
    property alias cellHeight: cells.cellHeight
    property alias inset: cells.inset
    property alias line: cells.line
    property alias prefix: cells.prefix
    readonly property alias cells: cells
    // The delegate drawn at every cell; by default the empty cell's outline.
    property Component cell: outline

    implicitWidth: cells.boardWidth
    implicitHeight: cells.boardHeight
    // Keeps its size in a layout: neither grows nor shrinks.
    Layout.minimumWidth: implicitWidth
    Layout.preferredWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.minimumHeight: implicitHeight
    Layout.preferredHeight: implicitHeight
    Layout.maximumHeight: implicitHeight

    // A point (x column, y row), or undefined off the board.
    function cellAt(x, y) { return cells.cellAt(x, y) }

    GridCells { id: cells }
    Repeater { model: cells; delegate: board.cell }
    Component {
        id: outline
        GridCell {
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: cells.radius
                border.width: 1
                border.color: cells.line
            }
        }
    }
}
