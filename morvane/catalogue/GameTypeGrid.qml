import QtQuick
import Morvane.Kit
import Morvane

// The start card's game types as tiles, as many columns as the width takes.
Flow {
    id: grid
    property var catalogue
    readonly property int columns: Math.max(1, Math.floor((width + 6) / 86))
    readonly property real tileWidth: Math.floor((width - 6 * (columns - 1)) / columns)
    spacing: 6
    onTileWidthChanged: if (catalogue) catalogue.setTileWidth(tileWidth)
    Component.onCompleted: if (catalogue) catalogue.setTileWidth(tileWidth)
    Repeater {
        model: grid.catalogue.tiles
        GameTypeTile {
            required property var row
            tile: row
            catalogue: grid.catalogue
            tileWidth: grid.tileWidth
        }
    }
}
