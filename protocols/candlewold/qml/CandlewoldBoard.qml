import QtQuick
import Morvane.Kit
import Morvane.Games.Candlewold

// The Candlewold table: the frame and the painted board, with a hit area over every
// weight chip for its explanation and, where the table lights it, its bid. Everything
// shown and everything a click means comes from the table.
Item {
    id: board
    property CandlewoldTable table: null
    implicitWidth: table && table.shown ? table.boardWidth + 22 : 0
    implicitHeight: table && table.shown ? table.boardHeight + 22 : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // The frame: 10 px of gradient and a 1 px edge round the board.
    Box {
        readonly property real shade: 30
        objectName: "frame"
        x: -shade; y: -shade
        width: parent.width + 2 * shade
        height: parent.height + 2 * shade
        margin: shade
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: board.table ? board.table.frameTop : "transparent"
        gradientEnd: board.table ? board.table.frameBottom : "transparent"
        borderColor: board.table ? board.table.frameEdge : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    Item {
        objectName: "board"
        x: 11; y: 11
        width: board.table ? board.table.boardWidth : 0
        height: board.table ? board.table.boardHeight : 0

        Painted {
            anchors.fill: parent
            painting: board.table ? board.table.painting : null
        }

        Repeater {
            model: board.table ? board.table.chips : null
            delegate: Item {
                id: chip
                required property string key
                required property var row
                objectName: key
                x: row.x; y: row.y
                width: row.width; height: row.height
                Reach {
                    objectName: "reach-" + chip.key
                    anchors.fill: parent
                    key: chip.row.clickable ? chip.key : ""
                    label: chip.row.label
                    role: chip.row.clickable ? Accessible.Button : Accessible.StaticText
                    onActivated: if (chip.row.clickable) board.table.click(chip.row.seat, chip.row.value)
                    HoverHandler {
                        id: pointer
                        cursorShape: chip.row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                    Tip {
                        visible: pointer.hovered
                        look: ({ text: chip.row.tip, maxWidth: 360 })
                    }
                }
            }
        }
    }
}
