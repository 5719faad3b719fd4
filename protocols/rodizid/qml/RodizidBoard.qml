import QtQuick
import Morvane.Kit
import Morvane.Games.Rodizid

// The Ludo table: the frame, the painted board (fields, yards, squares, the die and
// the marks), the yard labels, the pieces in their cells and the pieces in motion.
// Everything shown and everything a click means comes from the table.
Item {
    id: board
    property RodizidTable table: null
    readonly property real c: table ? table.cellSize : 0
    implicitWidth: table && table.shown ? 11 * c + 22 : 0
    implicitHeight: implicitWidth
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
        id: surface
        objectName: "board"
        x: 11; y: 11
        width: 11 * board.c
        height: width

        Painted {
            anchors.fill: parent
            painting: board.table ? board.table.painting : null
        }

        Repeater {
            model: board.table ? board.table.labels : null
            delegate: Box {
                required property string key
                required property var row
                readonly property real room: 6
                objectName: key
                x: row.x - room; y: row.y - room
                width: row.width + 2 * room; height: row.height + 2 * room
                margin: room
                radius: 9999
                color: row.fill
                shadows: "small"
                opacity: row.opacity
                Text {
                    x: parent.room + 6; y: parent.room
                    width: row.width - 12; height: row.height
                    text: row.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: row.ink
                }
            }
        }

        Painted {
            anchors.fill: parent
            painting: board.table ? board.table.marks : null
        }

        Repeater {
            model: board.table ? board.table.pieces : null
            delegate: Item {
                id: piece
                required property string key
                required property var row
                objectName: key
                x: row.column * board.c; y: row.row * board.c
                width: board.c; height: board.c
                opacity: row.opacity

                Box {
                    readonly property real room: 11
                    visible: row.glow
                    x: -room; y: -room
                    width: parent.width + 2 * room; height: parent.height + 2 * room
                    margin: room
                    radius: 9999
                    shadows: "glow"
                }
                LudoPawn {
                    anchors.fill: parent
                    colour: row.colour
                    playable: row.playable
                    moved: row.moved
                    count: row.count
                }
                // The piece as assistive technology and the keyboard meet it: a button
                // where a click moves it.
                Reach {
                    objectName: "reach-" + piece.key
                    anchors.fill: parent
                    key: row.playable ? piece.key : ""
                    label: row.spoken
                    role: row.playable ? Accessible.Button : Accessible.StaticText
                    onActivated: if (row.playable) board.table.click(row.seat, row.piece)
                    HoverHandler {
                        id: pointer
                        cursorShape: row.playable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                    Tip {
                        visible: pointer.hovered && row.hint !== ""
                        look: ({ text: row.hint, maxWidth: 360 })
                    }
                }
            }
        }

        // Pieces in motion, above every other piece.
        Repeater {
            model: board.table ? board.table.flying : null
            delegate: LudoPawn {
                required property string key
                required property var row
                objectName: key
                x: row.x * board.c; y: row.y * board.c
                width: board.c; height: board.c
                opacity: row.opacity
                colour: row.colour
            }
        }
    }

    GlideFrames { target: board.table }
}
