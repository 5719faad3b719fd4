import QtQuick
import Morvane.Kit
import Morvane.Games.Reversi

// The Reversi table: the frame, the board of 8 × 8 squares, and in each square the disc
// or the hint mark the table describes. A click on a square where a disc may be laid
// plays it at once; there is no selection and no second click.
Item {
    id: root
    property ReversiTable table: null
    readonly property real cell: table ? table.cellSize : 0
    implicitWidth: table && table.shown ? table.side : 0
    implicitHeight: implicitWidth
    visible: table !== null && table.shown

    Box {
        objectName: "frame"
        anchors.fill: parent
        anchors.margins: -margin
        margin: 32
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: root.table ? root.table.frameFrom : "transparent"
        gradientEnd: root.table ? root.table.frameTo : "transparent"
        borderColor: root.table ? root.table.edge : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    Box {
        objectName: "board"
        // The frame's border and padding.
        x: 13
        y: 13
        width: root.table ? root.table.boardSide : 0
        height: width
        radius: Theme.rem * 0.375
        gradient: true
        gradientAngle: 160
        gradientStart: root.table ? root.table.boardFrom : "transparent"
        gradientEnd: root.table ? root.table.boardTo : "transparent"

        GridBoard {
            id: grid
            columns: 8
            rows: 8
            cellWidth: root.cell
            cellHeight: root.cell
            line: root.table ? root.table.lines : "transparent"

            Repeater {
                model: root.table ? root.table.squares : null
                // Named by what it holds; a button and tab stop where a disc may be laid.
                delegate: Reach {
                    id: square
                    required property var row
                    objectName: row.name
                    key: row.layable ? row.name : ""
                    label: row.spoken
                    role: row.layable ? Accessible.Button : Accessible.StaticText
                    onActivated: if (square.row.layable) root.table.press(square.row.row, square.row.column)
                    x: row.column * root.cell
                    y: row.row * root.cell
                    width: root.cell
                    height: root.cell

                    Rectangle {
                        anchors.fill: parent
                        visible: square.row.layable && hover.hovered
                        color: Qt.rgba(1, 1, 1, 0.18)
                    }
                    Box {
                        objectName: "disc"
                        visible: square.row.disc
                        anchors.centerIn: parent
                        width: square.row.discSize + 2 * margin
                        height: width
                        margin: 16
                        radius: square.row.discSize / 2
                        gradient: true
                        gradientAngle: 160
                        gradientStart: square.row.discFrom
                        gradientEnd: square.row.discTo
                        borderColor: square.row.discBorder
                        borderWidth: square.row.discBorderWidth
                        shadows: square.row.shadows
                        opacity: square.row.opacity
                    }
                    HighlightMark {
                        anchors.fill: parent
                        visible: !square.row.disc
                        lit: square.row.lit
                        occupied: false
                        size: root.cell
                    }
                    HoverHandler {
                        id: hover
                        cursorShape: square.row.layable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                    Tip {
                        look: square.row.tooltip ? square.row.tooltip : ({ text: "", maxWidth: 0 })
                        visible: hover.hovered && square.row.tooltip !== undefined && square.row.tooltip !== null
                    }
                }
            }
        }
    }

    GlideFrames { target: root.table }
}
