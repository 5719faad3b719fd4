import QtQuick
import Morvane.Kit
import Morvane

// The start card's game types as tiles, as many columns as the width takes.
Flow {
    id: grid
    property var catalogue
    // Tiles past the limit are left out; below 0: all.
    property int limit: -1
    readonly property int columns: Math.max(1, Math.floor((width + 6) / 86))
    readonly property real tileWidth: Math.floor((width - 6 * (columns - 1)) / columns)
    spacing: 6
    onTileWidthChanged: if (catalogue) catalogue.setTileWidth(tileWidth)
    Component.onCompleted: if (catalogue) catalogue.setTileWidth(tileWidth)
    Repeater {
        model: grid.catalogue.tiles
        GameTypeTile {
            required property var row
            required property int index
            visible: grid.limit < 0 || index < grid.limit
            tile: row
            catalogue: grid.catalogue
            tileWidth: grid.tileWidth
        }
    }
}
