import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A board of equal cells. The C++ grid look places one `cell` delegate per cell (row by
// row from the top left) and answers which cell lies under a board point; children
// declared inside the board are drawn above the cells.
//
//   GridBoard { id: board; columns: 7; rows: 6; cellWidth: 64; cellHeight: 64
//       cell: Component { GridCell { id: c; Rectangle { anchors.fill: parent; color: "navy" }
//           Reach { anchors.fill: parent; key: c.name; label: ...; onActivated: ... } } } }
//
// and `cellAt(x, y)` names the cell under a board point, for drops and pointer hovers.
//
// A table that works out what each cell shows hands the board its own cells, which
// bring their shape, look and per-cell data; the properties below then go unused:
//
//   GridBoard { model: table.cells
//       cell: Component { GridCell { Rectangle { anchors.fill: parent; color: parent.fill } } } }
Item {
    id: board
    // The table's cells; without them the board draws its own.
    property GridCells model: null
    readonly property GridCells cells: model ? model : own
    property alias columns: own.columns
    property alias rows: own.rows
    property alias cellWidth: own.cellWidth
    property alias cellHeight: own.cellHeight
    property alias inset: own.inset
    property alias line: own.line
    property alias prefix: own.prefix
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

    GridCells { id: own }
    Repeater { model: board.cells; delegate: board.cell }
    Component {
        id: outline
        GridCell {
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: board.cells.radius
                border.width: 1
                border.color: board.cells.line
            }
        }
    }
}
