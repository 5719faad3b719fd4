import QtQuick
import Morvane.Kit

// The place a row of `len` pieces takes from (column, row): inset like a cell, with
// the grid's corner radius. It has no colour of its own; the caller gives it one.
Rectangle {
    required property GridCells cells
    property int column: 0
    property int row: 0
    property int len: 1
    readonly property rect place: {
        cells.cellWidth; cells.cellHeight; cells.inset  // follow the look
        return cells.spot(column, row, len)
    }
    x: place.x
    y: place.y
    width: place.width
    height: place.height
    radius: cells.radius
    color: "transparent"
}
