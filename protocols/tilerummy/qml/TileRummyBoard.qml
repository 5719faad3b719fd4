import QtQuick
import Morvane.Kit
import Morvane.Games.TileRummy

// The tile rummy board: the felt with the table's sets, and under it the player's
// rack. Everything shown comes from the table; a click on a tile marks it.
Item {
    id: board
    property TileRummyTable table: null
    readonly property real pad: Theme.rem
    implicitWidth: table && table.shown ? Math.max(table.tableWidth, table.rackWidth) + 2 * pad : 0
    implicitHeight: table && table.shown ? content.implicitHeight + 2 * pad : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // One tile face: the rim, the inset and the number in its colour, or the joker's star.
    component Face: Item {
        id: face
        required property var row
        width: row.size
        height: row.size * 1.4
        opacity: row.opacity
        Rectangle {
            anchors.fill: parent
            radius: face.row.size * 0.12
            color: face.row.rim
            border.color: face.row.outlined ? face.row.outline : "transparent"
            border.width: face.row.outlined ? Math.max(2, face.row.size * 0.08) : 0
            Rectangle {
                anchors.fill: parent
                anchors.margins: Math.max(2, face.row.size * 0.08)
                radius: face.row.size * 0.08
                color: face.row.inset
            }
        }
        Text {
            anchors.centerIn: parent
            text: face.row.joker ? "\u2605" : face.row.number
            textFormat: Text.PlainText
            color: face.row.ink
            font.family: "DejaVu Sans"
            font.bold: true
            font.pixelSize: Math.max(1, face.row.size * 0.55)
        }
        Reach {
            objectName: "tile-" + face.row.id
            anchors.fill: parent
            key: "tile-" + face.row.id
            label: face.row.spoken
            onActivated: board.table.mark(face.row.id, false)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.rem * 0.75
        color: "#1f5540"
        border.color: "#1f130a"
        border.width: 1
    }

    Column {
        id: content
        x: board.pad
        y: board.pad
        spacing: Theme.rem * 0.75

        Item {
            objectName: "felt"
            width: board.table ? board.table.tableWidth : 0
            height: board.table ? board.table.tableHeight : 0
            clip: true
            Text {
                anchors.centerIn: parent
                visible: text !== ""
                text: board.table ? board.table.emptyText : ""
                textFormat: Text.PlainText
                color: "#f4f1ea"
                font.pixelSize: Theme.rem
            }
            Repeater {
                model: board.table ? board.table.tableTiles : null
                delegate: Face {
                    required property var row
                    x: row.x
                    y: row.y
                }
            }
        }

        Text {
            visible: board.table !== null && board.table.hasRack
            text: board.table ? board.table.rackCaption : ""
            textFormat: Text.PlainText
            color: "#f4f1ea"
            font.pixelSize: Theme.rem * 0.875
        }

        Rectangle {
            objectName: "rack"
            visible: board.table !== null && board.table.hasRack
            width: board.table ? board.table.rackWidth : 0
            height: board.table ? board.table.rackHeight : 0
            radius: Theme.rem * 0.375
            color: "#3a2a1c"
            Repeater {
                model: board.table ? board.table.rackTiles : null
                delegate: Face {
                    required property var row
                    x: row.x
                    y: row.y
                }
            }
        }
    }
}
