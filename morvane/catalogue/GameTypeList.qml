import QtQuick
import Morvane.Kit
import Morvane

// The start card's game types as rows.
Column {
    id: list
    property var catalogue
    // Rows past the limit are left out; below 0: all.
    property int limit: -1
    spacing: 4
    Repeater {
        model: list.catalogue.rows
        GameTypeRow {
            required property var row
            required property int index
            visible: list.limit < 0 || index < list.limit
            tile: row
            catalogue: list.catalogue
            width: list.width
            height: 48
        }
    }
}
