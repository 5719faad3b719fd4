import QtQuick
import Morvane.Kit
import Morvane.Games.Draughts

// The checkers table: the frame, the squares as the table describes them, and the
// pieces above them (at rest, gliding or fading). A dark square takes clicks and
// drops and lets its piece be carried when the table says so; everything shown and
// everything a press means comes from the table.
Item {
    id: board
    property DraughtsTable table: null
    readonly property real side: table ? table.side : 0
    readonly property int rows: table ? table.rows : 0
    implicitWidth: table && table.shown ? rows * side + 22 : 0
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
        gradientStart: board.table ? board.table.frameFrom : "transparent"
        gradientEnd: board.table ? board.table.frameTo : "transparent"
        borderColor: board.table ? board.table.frameEdge : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    // What a carried piece looks like: drawn only by the drag layer's proxy, since
    // the piece that stays behind is the table's.
    Component {
        id: carriedView
        Item {
            property var look
            PieceBody {
                visible: parent.parent !== null && parent.parent.objectName === "dragProxy"
                dark: look ? look.dark : false
                king: look ? look.king : false
                rim: board.table ? board.table.rim : "black"
                side: board.side
                raised: true
            }
        }
    }

    Item {
        id: squares
        objectName: "board"
        x: 11; y: 11
        width: board.rows * board.side
        height: width

        GridBoard {
            model: board.table ? board.table.cells : null
            cell: Component {
                GridCell {
                    id: square
                    required property bool dark
                    required property color from
                    required property color to
                    required property bool tint
                    required property bool ring
                    required property bool taken
                    required property bool dot
                    required property bool occupied
                    required property bool landing
                    required property bool draggable
                    required property bool pointing
                    required property var cell
                    required property int squareNumber
                    required property string label
                    required property bool darkPiece
                    required property bool king
                    readonly property real s: width
                    objectName: "square-" + square.squareNumber

                    Box {
                        anchors.fill: parent
                        gradient: true
                        gradientAngle: 160
                        gradientStart: square.from
                        gradientEnd: square.to
                        shadows: square.glow ? "glow_inside" : []
                    }
                    Rectangle {
                        visible: square.tint
                        anchors.fill: parent
                        color: Qt.rgba(0xf0 / 255, 0xa1 / 255, 0x3a / 255, 0.22)
                    }
                    Rectangle {
                        objectName: "mustRing"
                        visible: square.ring
                        x: square.s * 0.03; y: x
                        width: square.s * 0.94; height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: Math.max(square.s * 0.04, 2)
                        border.color: Qt.rgba(0xf0 / 255, 0xa1 / 255, 0x3a / 255, 0.7)
                    }
                    Rectangle {
                        visible: square.taken
                        x: square.s * 0.32; y: x
                        width: square.s * 0.36; height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: Qt.rgba(0xf0 / 255, 0xa1 / 255, 0x3a / 255, 0.55)
                    }
                    Rectangle {
                        objectName: "pickedDot"
                        visible: square.dot
                        x: square.s * 0.39; y: x
                        width: square.s * 0.22; height: width
                        radius: width / 2
                        color: Qt.rgba(0xf0 / 255, 0xa1 / 255, 0x3a / 255, 0.8)
                    }
                    HighlightMark {
                        anchors.fill: parent
                        visible: square.dark
                        lit: square.mark
                        occupied: square.occupied
                    }
                    DragLanding {
                        anchors.fill: parent
                        enabled: square.dark
                        landing: square.dark && board.table ? board.table.landing : null
                        place: square.cell
                    }
                    Reach {
                        id: press
                        anchors.fill: parent
                        enabled: square.dark
                        // A tab stop where a click picks a piece or steps it on.
                        key: square.draggable || square.pointing || square.landing ? "square-" + square.squareNumber : ""
                        Accessible.role: Accessible.Button
                        Accessible.name: square.label
                        Accessible.description: square.tooltip !== undefined ? square.tooltip.text : ""
                        onActivated: board.table.click(Math.floor(square.squareNumber / board.rows), square.squareNumber % board.rows)
                        HoverHandler {
                            id: pointer
                            cursorShape: square.pointing ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                    CarriedSource {
                        anchors.fill: parent
                        visible: square.draggable
                        carrier: square.draggable && board.table ? board.table.carrier : null
                        item: square.cell
                        look: ({ dark: square.darkPiece, king: square.king })
                        view: carriedView
                        dragLayer: carryLayer
                    }
                    Tip {
                        visible: square.dark && pointer.hovered && square.tooltip !== undefined
                        look: square.tooltip !== undefined ? square.tooltip : ({ text: "", maxWidth: 0 })
                    }
                }
            }
        }
        // The pieces, keyed by their squares: a gliding piece is one item crossing them.
        Repeater {
            model: board.table ? board.table.pieces : null
            delegate: PieceBody {
                required property string key
                required property var row
                objectName: "piece-" + key
                x: row.x * board.side
                y: row.y * board.side
                opacity: row.opacity
                dark: row.dark
                king: row.king
                rim: board.table ? board.table.rim : "black"
                side: board.side
            }
        }
    }

    DragLayer { id: carryLayer; anchors.fill: parent }
    GlideFrames { target: board.table }
}
