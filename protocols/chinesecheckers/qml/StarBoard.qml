import QtQuick
import Morvane.Kit
import Morvane.Games.ChineseCheckers

// The Chinese checkers table: the frame, the star's cloth with the target-corner discs,
// one spot per hole as the table describes it, and the pegs in flight above them. A
// hole takes clicks and drops, and lets its peg be carried, when the table says so;
// everything shown and everything a press means comes from the table.
Item {
    id: board
    property StarTable table: null
    readonly property real p: table ? table.pitch : 0
    implicitWidth: table && table.shown ? 13 * p + 22 : 0
    implicitHeight: table && table.shown ? 14.875 * p + 22 : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    readonly property color amber: "#f0a13a"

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

    // A peg of `side` px, filled and rimmed; raised under the pointer.
    component Peg: Box {
        property real side: board.p * 0.78
        property bool raised: false
        readonly property real room: 16
        width: side + 2 * room
        height: width
        margin: room
        radius: 9999
        borderWidth: 2
        shadows: raised ? "large" : "small"
    }

    // What a carried peg looks like: drawn only by the drag layer's proxy, since the
    // peg that stays behind is the table's.
    Component {
        id: carriedView
        Item {
            property var look
            Peg {
                visible: parent.parent !== null && parent.parent.objectName === "dragProxy"
                x: board.p * 0.11 - room; y: x
                color: look ? look.fill : "transparent"
                borderColor: look ? look.rim : "transparent"
                raised: true
            }
        }
    }

    Rectangle {
        id: star
        objectName: "star"
        x: 11; y: 11
        width: 13 * board.p
        height: 14.875 * board.p
        radius: Theme.rem * 0.5
        color: board.table ? board.table.cloth : "transparent"

        Repeater {
            model: board.table ? board.table.discs : null
            delegate: Rectangle {
                required property string key
                required property var row
                objectName: "disc-" + key
                x: row.x; y: row.y
                width: row.size; height: width
                radius: width / 2
                color: row.colour
            }
        }

        Repeater {
            model: board.table ? board.table.holes : null
            delegate: Item {
                id: spot
                required property string key
                required property var row
                readonly property real p: board.p
                objectName: "spot-" + row.number

                Rectangle {
                    objectName: "dot"
                    x: row.x - width / 2; y: row.y - height / 2
                    width: spot.p * 0.36; height: width
                    radius: width / 2
                    color: row.dot
                    border.width: row.dotEdgeWidth
                    border.color: row.dotEdge
                }
                Rectangle {
                    objectName: "lastRing"
                    visible: row.ring
                    x: row.x - width / 2; y: row.y - height / 2
                    width: spot.p * 0.9; height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: board.table ? board.table.ringColour : "transparent"
                }
                Peg {
                    objectName: "peg"
                    visible: row.peg
                    x: row.x - side / 2 - room; y: row.y - side / 2 - room
                    color: row.pegFill
                    borderColor: row.pegRim
                    shadows: row.glow ? "glow" : "small"
                    opacity: row.dimmed ? 0.55 : 1
                }
                Item {
                    objectName: "mark"
                    visible: row.mark !== "none"
                    x: row.x - spot.p / 2; y: row.y - spot.p / 2
                    width: spot.p; height: spot.p
                    Rectangle {
                        objectName: "movableRing"
                        visible: row.mark === "movable"
                        x: spot.p * 0.01; y: x
                        width: spot.p * 0.98; height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: Qt.rgba(0xf0 / 255, 0xa1 / 255, 0x3a / 255, 0.85)
                    }
                    Rectangle {
                        objectName: "selectedRing"
                        visible: row.mark === "selected"
                        x: spot.p * -0.02; y: x
                        width: spot.p * 1.04; height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 1.5
                        border.color: Qt.rgba(0, 0, 0, 0.55)
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: board.table ? board.table.edge : 2
                            border.color: board.amber
                        }
                    }
                    Box {
                        objectName: "targetDot"
                        visible: row.mark === "target"
                        readonly property real room: 8
                        x: spot.p * 0.25 - room; y: x
                        width: spot.p * 0.5 + 2 * room; height: width
                        margin: room
                        radius: 9999
                        color: board.amber
                        borderColor: row.targetEdge
                        borderWidth: board.table ? board.table.edge : 2
                        shadows: "small"
                    }
                }
                // The hit area: a press, a carried peg's start, a drop, the explanation.
                Item {
                    objectName: "hole-" + row.number
                    x: row.x - spot.p / 2; y: row.y - spot.p / 2
                    width: spot.p; height: spot.p

                    DragLanding {
                        anchors.fill: parent
                        radius: width / 2
                        landing: board.table ? board.table.landing : null
                        place: row.hole
                    }
                    Reach {
                        anchors.fill: parent
                        key: row.clickable ? spot.key : ""
                        label: row.label
                        role: row.clickable ? Accessible.Button : Accessible.StaticText
                        // An empty hole that takes no press has nothing to say.
                        Accessible.ignored: row.label === ""
                        enabled: row.clickable
                        onActivated: board.table.click(row.number)
                    }
                    HoverHandler {
                        id: pointer
                        cursorShape: row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                    CarriedSource {
                        anchors.fill: parent
                        visible: row.draggable
                        carrier: row.draggable && board.table ? board.table.carrier : null
                        item: row.hole
                        look: ({ fill: row.pegFill, rim: row.pegRim })
                        view: carriedView
                        dragLayer: carryLayer
                    }
                    // The picked peg's tip would lie over the holes it may go to.
                    Tip {
                        objectName: "holeTip"
                        visible: pointer.hovered && row.tip !== "" && row.mark !== "selected"
                        look: ({ text: row.tip, maxWidth: row.tipWidth })
                    }
                }
            }
        }

        // Pegs in flight, above every hole.
        Repeater {
            model: board.table ? board.table.flying : null
            delegate: Peg {
                required property string key
                required property var row
                objectName: key
                x: row.x - room; y: row.y - room
                opacity: row.opacity
                color: row.fill
                borderColor: row.rim
            }
        }
    }

    DragLayer { id: carryLayer; anchors.fill: parent }
    GlideFrames { target: board.table }
}
