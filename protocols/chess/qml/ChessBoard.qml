import QtQuick
import Morvane.Kit
import Morvane.Games.Chess

// The chess table: the frame, the 64 squares as the table describes them, the pieces
// above them (each one item, also while it glides), the promotion picker over its
// square and the layer a dragged piece follows the pointer in. Everything shown comes
// from the table; this file only lays it out and forwards clicks, drags and Escape.
Item {
    id: root
    property ChessTable table: null
    readonly property real cell: table ? table.side : 0
    implicitWidth: table && table.shown ? table.boardSide : 0
    implicitHeight: implicitWidth
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown
    focus: true
    Keys.onEscapePressed: (e) => { e.accepted = root.table !== null && root.table.escape() }

    // A piece's figurine: outlined on designs that outline white pieces.
    Component {
        id: pieceView
        Item {
            id: face
            property var look
            readonly property real size: look ? look.side : 0
            readonly property real step: Math.max(1, size / 48)
            Repeater {
                model: face.look && face.look.outline && face.look.white
                       ? [[-1, -1], [0, -1], [1, -1], [-1, 0], [1, 0], [-1, 1], [0, 1], [1, 1]] : []
                delegate: Text {
                    required property var modelData
                    x: modelData[0] * face.step
                    y: modelData[1] * face.step
                    width: face.width
                    height: face.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    font.family: "DejaVu Sans"
                    font.pixelSize: face.size * 0.74
                    color: face.look.outlineColour
                    text: face.look.glyph
                }
            }
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font.family: "DejaVu Sans"
                font.pixelSize: face.size * 0.74
                color: face.look && face.look.white ? "#ffffff" : "#141414"
                text: face.look ? face.look.glyph : ""
            }
        }
    }

    Box {
        objectName: "frame"
        anchors.fill: parent
        anchors.margins: -margin
        margin: 32
        radius: Theme.rem * 0.75
        color: root.table ? root.table.frameColour : "transparent"
        borderColor: root.table ? root.table.frameEdge : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    Item {
        id: board
        objectName: "board"
        // The frame's border and padding.
        x: 17
        y: 17
        width: 8 * root.cell
        height: width
        clip: true

        GridBoard {
            model: root.table ? root.table.cells : null
            cell: Component {
                GridCell {
                    id: place
                    required property string square
                    required property bool gradient
                    required property color from
                    required property color to
                    required property bool occupied
                    required property bool pointer
                    required property string hint
                    required property string rank
                    required property string file
                    required property color label
                    required property bool covered
                    readonly property real size: width
                    readonly property real labelSize: Math.max(9, size * 0.18)

                    Box {
                        anchors.fill: parent
                        color: place.fill
                        gradient: place.gradient
                        gradientAngle: 160
                        gradientStart: place.from
                        gradientEnd: place.to
                        shadows: place.glow ? "glow_inside" : []
                    }
                    Text {
                        visible: place.rank !== ""
                        x: 3; y: 1
                        textFormat: Text.PlainText
                        font.pixelSize: place.labelSize
                        color: place.label
                        text: place.rank
                    }
                    Text {
                        visible: place.file !== ""
                        anchors.right: parent.right; anchors.rightMargin: 3
                        anchors.bottom: parent.bottom; anchors.bottomMargin: 1
                        textFormat: Text.PlainText
                        font.pixelSize: place.labelSize
                        color: place.label
                        text: place.file
                    }
                    HighlightMark {
                        anchors.fill: parent
                        lit: place.mark
                        occupied: place.occupied
                        z: 2
                    }
                    Rectangle {
                        objectName: "castlingDot"
                        visible: place.hint === "dot"
                        x: place.size - place.size * 0.06 - width
                        y: place.size * 0.06
                        width: place.size * 0.22
                        height: width
                        radius: 9999
                        color: "#f2c94c"
                        border.width: 1
                        border.color: Qt.rgba(0, 0, 0, 0.5)
                        z: 2
                    }
                    Rectangle {
                        objectName: "castlingRing"
                        visible: place.hint === "ring"
                        x: place.size * 0.05
                        y: x
                        width: place.size * 0.9
                        height: width
                        radius: 9999
                        color: "transparent"
                        border.width: Math.min(5, Math.max(2, place.size / 14))
                        border.color: "#f2c94c"
                        z: 2
                    }
                    Text {
                        objectName: "castlingGhost"
                        visible: place.hint === "ghost"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        font.family: "DejaVu Sans"
                        font.pixelSize: place.size * 0.74
                        color: "#f2c94c"
                        opacity: 0.75
                        text: "\u265A\uFE0E"
                        z: 2
                    }
                    DragLanding {
                        anchors.fill: parent
                        landing: root.table ? root.table.landing : null
                        place: place.square
                    }
                    // A click on any square; under the open picker the squares take none.
                    Reach {
                        anchors.fill: parent
                        enabled: !place.covered
                        // A tab stop where a click picks a piece or plays it.
                        key: place.pointer ? place.square : ""
                        Accessible.role: Accessible.Button
                        Accessible.name: place.tooltip !== undefined ? place.square + ": " + place.tooltip.text
                                                                     : place.square
                        onActivated: root.table.press(place.square)
                        HoverHandler {
                            id: pointing
                            cursorShape: place.pointer ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                    Tip {
                        visible: pointing.hovered && place.tooltip !== undefined
                        look: place.tooltip !== undefined ? place.tooltip : ({ text: "", maxWidth: 0 })
                    }
                }
            }
        }

        // The pieces, above the squares: at rest, gliding, or fading out when taken.
        Repeater {
            model: root.table ? root.table.pieces : null
            delegate: CarriedSource {
                id: piece
                required property var row
                objectName: "piece-" + row.square
                x: row.x * root.cell
                y: row.y * root.cell
                width: root.cell
                height: root.cell
                opacity: row.opacity
                carrier: row.draggable && root.table ? root.table.carrier : null
                item: root.table ? root.table.square(row.square) : undefined
                look: ({ glyph: row.glyph, white: row.white, side: root.cell,
                         outline: root.table ? root.table.outline : false,
                         outlineColour: root.table ? root.table.outlineColour : "transparent" })
                view: pieceView
                dragLayer: overlay
            }
        }

        // The promotion picker over the target square: the queen on it, the others
        // towards the middle. It takes every press over it.
        Box {
            id: picker
            objectName: "picker"
            readonly property var look: root.table ? root.table.picker : ({})
            visible: root.table !== null && root.table.picking
            x: visible ? look.x * root.cell : 0
            y: visible ? look.top * root.cell : 0
            width: root.cell
            height: 4 * root.cell
            radius: Theme.rem * 0.375
            color: visible ? look.fill ?? "transparent" : "transparent"
            shadows: "large"
            z: 10
            Repeater {
                model: picker.visible ? picker.look.options : []
                delegate: Reach {
                    id: option
                    required property var modelData
                    objectName: modelData.name
                    y: modelData.row * root.cell
                    width: root.cell
                    height: root.cell
                    key: modelData.name
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.label
                    onActivated: root.table.pick(modelData.name)
                    HoverHandler { id: over; cursorShape: Qt.PointingHandCursor }
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.rem * 0.375
                        color: over.hovered ? Qt.rgba(0xf0 / 255, 0xa1 / 255, 0x3a / 255, 0.55) : "transparent"
                    }
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        font.family: "DejaVu Sans"
                        font.pixelSize: root.cell * 0.74
                        color: picker.look.ink
                        text: option.modelData.glyph
                    }
                }
            }
        }
    }

    DragLayer { id: overlay; anchors.fill: parent }
    GlideFrames { target: root.table }
}
