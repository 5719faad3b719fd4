import QtQuick
import Morvane.Kit

// A placed item over its cells, without the inset, with its content centred in a row.
Item {
    id: item
    required property GridCells cells
    property int column: 0
    property int row: 0
    property int span: 1
    default property alias content: content.data
    readonly property rect place: {
        cells.cellWidth; cells.cellHeight
        return cells.item(column, item.row, span)
    }
    x: place.x
    y: place.y
    width: place.width
    height: place.height
    Row { id: content; anchors.centerIn: parent }
}
