import QtQuick
import Morvane.Kit
import Morvane.Games.Velthorn

// The Velthorn table: the map of laid tiles, the squares open to the drawn tile and
// the rings of a ranger. Everything shown and everything a click means comes from
// the table.
Item {
    id: board
    property VelthornTable table: null
    implicitWidth: 420
    implicitHeight: 360

    Rectangle {
        anchors.fill: parent
        color: "#1f2a30"
        border.color: "#0e1417"
        border.width: 1
    }
}
