import QtQuick
import Morvane.Kit
import Morvane.Games.Go

// The Go table: the frame, then a square of cells as the table describes them, the
// points in the middle and their labels around them. A point takes clicks (the table
// decides what a click means); nothing is drawn for legality and nothing on hover.
Item {
    id: board
    property GoTable table: null
    readonly property real cell: table ? table.cellSize : 0
    readonly property int cells: table ? table.cellCount : 0
    implicitWidth: table && table.shown ? table.side : 0
    implicitHeight: implicitWidth
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // The frame: 8 px of the board's gradient and a 1 px border round the cells.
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
        gradientStart: board.table ? board.table.boardFrom : "transparent"
        gradientEnd: board.table ? board.table.boardTo : "transparent"
        borderColor: board.table ? board.table.line : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    GridBoard {
        objectName: "board"
        x: 9; y: 9
        model: board.table ? board.table.cells : null
        cell: Component {
            GridCell {
                id: spot
                required property bool isPoint
                required property string label
                required property bool lineLeft
                required property bool lineRight
                required property bool lineUp
                required property bool lineDown
                required property bool star
                required property bool hasTerritory
                required property color territory
                required property bool hasStone
                required property color stoneFrom
                required property color stoneTo
                required property bool newest
                required property bool pending
                required property color pendingColor
                required property bool ko
                required property bool playable
                required property string spoken
                required property int px
                required property int py
                readonly property real s: width
                readonly property color ink: board.table ? board.table.line : "black"

                // A label cell: a column letter or a row number.
                Text {
                    visible: !spot.isPoint
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: spot.label
                    color: spot.ink
                    font.pixelSize: board.table ? board.table.labelSize : 8
                    lineHeight: spot.s
                    lineHeightMode: Text.FixedHeight
                    Accessible.ignored: true
                }

                Item {
                    visible: spot.isPoint
                    anchors.fill: parent

                    Rectangle {
                        objectName: "across"
                        x: spot.lineLeft ? 0 : spot.s / 2
                        y: spot.s / 2 - 0.5
                        width: (spot.lineLeft ? spot.s / 2 : 0) + (spot.lineRight ? spot.s / 2 : 0)
                        height: 1
                        color: spot.ink
                    }
                    Rectangle {
                        objectName: "down"
                        x: spot.s / 2 - 0.5
                        y: spot.lineUp ? 0 : spot.s / 2
                        width: 1
                        height: (spot.lineUp ? spot.s / 2 : 0) + (spot.lineDown ? spot.s / 2 : 0)
                        color: spot.ink
                    }
                    Rectangle {
                        readonly property real d: board.table ? board.table.starSize : 0
                        visible: spot.star
                        x: (spot.s - d) / 2; y: x
                        width: d; height: d
                        radius: d / 2
                        color: spot.ink
                    }
                    Rectangle {
                        objectName: "territory"
                        readonly property real d: board.table ? board.table.territorySize : 0
                        visible: spot.hasTerritory
                        x: (spot.s - d) / 2; y: x
                        width: d; height: d
                        color: spot.territory
                        border.width: 1
                        border.color: spot.ink
                    }
                    // The stone; the box grows by its glow's room.
                    Box {
                        objectName: "stone"
                        readonly property real room: 12
                        readonly property real d: board.table ? board.table.stoneSize : 0
                        visible: spot.hasStone
                        x: (spot.s - d) / 2 - room; y: x
                        width: d + 2 * room; height: width
                        margin: room
                        radius: 9999
                        gradient: true
                        gradientAngle: 160
                        gradientStart: spot.stoneFrom
                        gradientEnd: spot.stoneTo
                        borderColor: spot.ink
                        borderWidth: 1
                        shadows: spot.glow ? "glow" : []
                        opacity: spot.fade
                    }
                    Rectangle {
                        objectName: "newest"
                        readonly property real d: board.table ? board.table.newestSize : 0
                        visible: spot.newest
                        x: (spot.s - d) / 2; y: x
                        width: d; height: d
                        radius: d / 2
                        color: "#d0432f"
                    }
                    Rectangle {
                        objectName: "pending"
                        readonly property real d: board.table ? board.table.stoneSize : 0
                        visible: spot.pending
                        x: (spot.s - d) / 2; y: x
                        width: d; height: d
                        radius: d / 2
                        color: spot.pendingColor
                    }
                    Rectangle {
                        objectName: "ko"
                        readonly property real d: board.table ? board.table.koSize : 0
                        visible: spot.ko
                        x: (spot.s - d) / 2; y: x
                        width: d; height: d
                        color: "transparent"
                        border.width: 1
                        border.color: "#d0432f"
                    }
                    // The point as the pointer, the keyboard and assistive technology meet
                    // it: a tab stop and a button where a stone may go.
                    Reach {
                        objectName: "reach-" + spot.name
                        anchors.fill: parent
                        key: spot.playable ? spot.name : ""
                        label: spot.spoken
                        role: spot.playable ? Accessible.Button : Accessible.StaticText
                        onActivated: board.table.click(spot.px, spot.py)
                        HoverHandler { id: pointer }
                        Tip {
                            visible: pointer.hovered && spot.tooltip !== undefined
                            look: spot.tooltip !== undefined ? spot.tooltip : ({ text: "", maxWidth: 0 })
                        }
                    }
                }
            }
        }
    }
    GlideFrames { target: board.table }
}
