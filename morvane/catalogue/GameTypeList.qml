import QtQuick
import Morvane.Kit
import Morvane

// The start card's game types as rows.
Column {
    id: list
    property var catalogue
    spacing: 4
    Repeater {
        model: list.catalogue.rows
        GameTypeRow {
            required property var row
            tile: row
            catalogue: list.catalogue
            width: list.width
            height: 48
        }
    }
}
