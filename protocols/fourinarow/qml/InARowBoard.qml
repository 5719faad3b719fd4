import QtQuick
import Morvane.Kit
import Morvane.Games.FourInARow

// The board of a Four in a row table: the frame, the cells as the table describes
// them, and the areas where a press plays (whole columns when discs drop, squares
// otherwise). Everything shown comes from the table; this file only lays it out and
// forwards the pointer.
Item {
    id: board
    property InARowTable table: null
    readonly property real cell: table ? table.cellSize : 0
    readonly property int columns: table ? table.columns : 0
    readonly property int rows: table ? table.rows : 0
    implicitWidth: table && table.shown ? columns * cell + 22 : 0
    implicitHeight: table && table.shown ? rows * cell + 22 : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // The frame: 10 px of gradient and a 1 px edge round the board.
    Box {
        readonly property real shade: 30
        x: -shade; y: -shade
        width: parent.width + 2 * shade
        height: parent.height + 2 * shade
        margin: shade
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: board.table ? board.table.frameLight : "transparent"
        gradientEnd: board.table ? board.table.frameDark : "transparent"
        borderColor: board.table ? board.table.frameEdge : "transparent"
        borderWidth: 1
        shadows: "large"
    }
    Rectangle {
        id: grid
        x: 10; y: 10
        width: board.columns * board.cell
        height: board.rows * board.cell
        radius: Theme.rem * 0.5
        color: board.table ? board.table.grid : "transparent"

        GridBoard {
            // The table's cells, each with its own look; a cell is board.cell square.
            model: board.table ? board.table.cells : null
            cell: Component {
                GridCell {
                    id: place
                    required property bool disc
                    required property color edge
                    required property bool ring
                    required property bool hasDot
                    required property color dot
                    required property bool hasPreview
                    required property color preview
                    required property string group
                    required property string spoken
                    readonly property real size: width

                    // The hole or the disc, 0.82 of the cell; the box grows by its
                    // shadow's room.
                    Box {
                        readonly property real room: 12
                        x: place.size * 0.09 - room
                        y: x
                        width: place.size * 0.82 + 2 * room
                        height: width
                        margin: room
                        radius: 9999
                        color: place.hasPreview ? place.preview : place.fill
                        borderColor: place.edge
                        borderWidth: 2
                        shadows: !place.disc ? [] : place.glow ? "glow" : "small"
                        opacity: place.disc ? place.fade : 1
                    }
                    HighlightMark {
                        anchors.fill: parent
                        lit: place.mark
                        occupied: place.disc
                    }
                    Rectangle {
                        visible: place.ring
                        x: place.size * 0.05; y: x
                        width: place.size * 0.9; height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: Math.max(2, place.size * 0.06)
                        border.color: Highlight.accent
                    }
                    Rectangle {
                        visible: place.hasDot
                        x: place.size * 0.41; y: x
                        width: place.size * 0.18; height: width
                        radius: width / 2
                        color: place.dot
                    }
                    // The cell as assistive technology and the keyboard meet it: named
                    // by what it holds, and a button and tab stop where a press plays.
                    // The areas above take the pointer's presses.
                    Reach {
                        objectName: "reach-" + place.name
                        anchors.fill: parent
                        key: place.group !== "" ? place.name : ""
                        label: place.spoken
                        role: place.group !== "" ? Accessible.Button : Accessible.StaticText
                        taps: false
                        onActivated: if (place.group !== "") board.table.press(place.column, place.row)
                        // The keyboard shows where the disc would go, as hovering does.
                        onActiveFocusChanged: activeFocus ? board.table.hover(place.column, place.row)
                                                          : board.table.unhover()
                        HoverHandler { id: pointer }
                        Tip {
                            visible: pointer.hovered && place.tooltip !== undefined
                            look: place.tooltip !== undefined ? place.tooltip : ({ text: "", maxWidth: 0 })
                        }
                    }
                }
            }
        }
        // Pressing anywhere in a legal area plays at once; there is no second step. The
        // cells reach the same moves from the keyboard and assistive technology.
        Repeater {
            model: board.table ? board.table.targets : null
            delegate: Item {
                id: column
                required property var row
                objectName: row.group
                Accessible.ignored: true
                // Where the Moves menu lies over the column, its press is the menu's.
                containmentMask: Uncovered { item: column }
                x: row.column * board.cell
                y: row.whole ? 0 : row.row * board.cell
                width: board.cell
                height: row.whole ? grid.height : board.cell
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                    onHoveredChanged: hovered ? board.table.hover(row.column, row.row) : board.table.unhover()
                }
                TapHandler { onTapped: board.table.press(row.column, row.row) }
            }
        }
    }
    // Frames only while discs fade in.
    FrameAnimation {
        running: board.table !== null && board.table.animating
        onTriggered: board.table.frame()
    }
}
