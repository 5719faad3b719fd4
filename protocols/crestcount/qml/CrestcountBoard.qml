import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Games.Crestcount

// The Crestcount board: eleven peaks of rounded squares in a panel, the camp markers
// and this turn's climbers in their squares, and the dice under the panel. Everything
// shown comes from the table; the board takes no input, and hovering a peak shows its
// explanation.
Item {
    id: board
    property CrestcountTable table: null
    readonly property real u: table ? table.unit : 0
    readonly property real pad: Theme.rem * 0.75
    implicitWidth: table && table.shown ? table.frameWidth : 0
    implicitHeight: table && table.shown ? content.implicitHeight + 2 * pad : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // A round mark: a camp marker or a climber, with its seat's shape.
    component Disc: Item {
        id: disc
        required property var look
        property var shadows: []
        width: look.size
        height: look.size
        opacity: look.opacity
        Box {
            readonly property real room: 11
            x: -room; y: -room
            width: disc.width + 2 * room
            height: disc.height + 2 * room
            margin: room
            radius: 9999
            color: disc.look.fill
            borderColor: disc.look.border
            borderWidth: disc.look.borderWidth
            shadows: disc.look.glow ? "glow" : disc.shadows
        }
        Text {
            anchors.centerIn: parent
            text: disc.look.glyph
            textFormat: Text.PlainText
            color: disc.look.glyphColour
            font.pixelSize: Math.max(1, disc.look.glyphSize)
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.max(1, disc.look.glyphSize)
        }
    }

    Box {
        readonly property real shade: 30
        x: -shade; y: -shade
        width: board.width + 2 * shade
        height: board.height + 2 * shade
        margin: shade
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: board.table ? board.table.frameTop : "transparent"
        gradientEnd: board.table ? board.table.frameBottom : "transparent"
        borderColor: board.table ? board.table.outline : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    Column {
        id: content
        x: board.pad
        y: board.pad
        width: board.width - 2 * board.pad
        spacing: board.pad

        Rectangle {
            objectName: "panel"
            width: parent.width
            height: peaksRow.implicitHeight + Theme.rem * 1.25
            radius: Theme.rem * 0.5
            color: board.table ? board.table.panel : "transparent"
            border.color: board.table ? board.table.outline : "transparent"
            border.width: 1
            clip: true

            RowLayout {
                id: peaksRow
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.rem * 0.75
                spacing: 0.2 * board.u

                Repeater {
                    model: board.table ? board.table.peaks : null
                    delegate: Column {
                        id: peak
                        required property var row
                        readonly property alias hint: hint
                        objectName: "peak-" + row.index
                        Layout.alignment: Qt.AlignBottom
                        spacing: 0.08 * board.u
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.spoken

                        HoverHandler { id: pointer }
                        Tip {
                            id: hint
                            visible: pointer.hovered
                            look: peak.row.tooltip
                            describes: false
                        }
                        Rectangle {
                            visible: peak.row.owned
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 0.7 * board.u
                            height: 0.3 * board.u
                            radius: 0.1 * board.u
                            color: peak.row.bar
                        }
                        Repeater {
                            model: peak.row.squares
                            delegate: Rectangle {
                                id: square
                                required property var modelData
                                width: board.u
                                height: 0.78 * board.u
                                radius: 0.22 * board.u
                                color: modelData.fill
                                border.color: board.table ? board.table.squareEdge : "transparent"
                                border.width: 1
                                Flow {
                                    anchors.centerIn: parent
                                    width: square.modelData.across
                                    spacing: 1
                                    Disc {
                                        visible: square.modelData.climbing
                                        look: square.modelData.climber
                                        shadows: "medium"
                                    }
                                    Repeater {
                                        model: square.modelData.markers
                                        delegate: Disc {
                                            required property var modelData
                                            look: modelData
                                        }
                                    }
                                }
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            topPadding: Theme.rem * 0.25
                            text: peak.row.number
                            textFormat: Text.PlainText
                            color: board.table ? board.table.numbers : "transparent"
                            font.pixelSize: Theme.rem * 0.875
                            font.bold: true
                        }
                    }
                }
            }
        }

        Item {
            objectName: "dice"
            width: parent.width
            height: 1.3 * board.u
            Row {
                anchors.centerIn: parent
                spacing: board.pad
                Repeater {
                    model: board.table ? board.table.dice : null
                    delegate: Item {
                        id: die
                        required property var row
                        readonly property real d: 1.05 * board.u
                        width: d
                        height: d
                        opacity: row.faded ? 0.35 : 1
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.face
                        Box {
                            readonly property real room: 8
                            x: -room; y: -room
                            width: die.d + 2 * room
                            height: die.d + 2 * room
                            margin: room
                            radius: Theme.rem * 0.5
                            gradient: true
                            gradientAngle: 160
                            gradientStart: "#fffdf7"
                            gradientEnd: "#e2d8c4"
                            borderColor: "#a99d86"
                            borderWidth: 1
                            shadows: "medium"
                        }
                        Grid {
                            anchors.centerIn: parent
                            columns: 3
                            Repeater {
                                model: die.row.pips
                                delegate: Item {
                                    required property bool modelData
                                    width: 0.25 * die.d
                                    height: width
                                    Rectangle {
                                        visible: parent.modelData
                                        anchors.centerIn: parent
                                        width: 0.18 * die.d
                                        height: width
                                        radius: width / 2
                                        color: "#221d18"
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // Frames only while new camp markers fade in.
    GlideFrames { target: board.table }
}
