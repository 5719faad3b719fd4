import QtQuick
import Morvane.Kit
import Morvane.Games.Backgammon

// The backgammon table: the frame, the field with its painted points, the bar, the
// tray column with the cube, the point numbers, every checker disc the table lists
// (stacked, on the bar, ghosts, gliding), the dice, the opening roll and the round
// result. Every place and size comes from the table; this file only lays them out and
// forwards clicks, drags and Escape.
Item {
    id: root
    property BackgammonTable table: null
    // Empty places until the table comes, so that the places' bindings read numbers.
    readonly property var look: table ? table.look : ({ frame: Qt.rect(0, 0, 0, 0), field: Qt.rect(0, 0, 0, 0),
                                                        column: Qt.rect(0, 0, 0, 0), cube: Qt.rect(0, 0, 0, 0) })
    readonly property real s: table ? look.scale : 1
    implicitWidth: table && table.shown ? look.frame.width : 0
    implicitHeight: table && table.shown ? look.frame.height : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown
    focus: true
    Keys.onEscapePressed: (e) => { e.accepted = root.table !== null && root.table.escape() }

    // A checker disc: the side's gradient, its rim, an inner ring holding the count,
    // the selection ring when chosen.
    Component {
        id: discView
        Item {
            id: disc
            property var look
            Box {
                anchors.fill: parent
                anchors.margins: -margin
                margin: 12
                radius: 9999
                gradient: true
                gradientAngle: 160
                gradientStart: disc.look ? disc.look.from : "transparent"
                gradientEnd: disc.look ? disc.look.to : "transparent"
                borderColor: disc.look ? disc.look.border : "transparent"
                borderWidth: 1
                shadows: disc.look && disc.look.glow ? "glow" : "medium"
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.62
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: disc.look ? disc.look.ring : "transparent"
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.rem * 0.875
                    font.weight: Font.Bold
                    color: disc.look ? disc.look.ink : "transparent"
                    text: disc.look ? disc.look.label : ""
                }
            }
            HighlightMark {
                anchors.fill: parent
                lit: disc.look && disc.look.selected ? 2 : 0
            }
        }
    }

    Box {
        objectName: "frame"
        anchors.fill: parent
        anchors.margins: -margin
        margin: 32
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: root.table ? root.look.rimFrom : "transparent"
        gradientEnd: root.table ? root.look.rimTo : "transparent"
        borderColor: root.table ? root.look.rimEdge : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    // The field, its bar running from the top row to the bottom one, the points.
    Box {
        objectName: "field"
        x: root.look.field.x - 1
        y: root.look.field.y - 1
        width: root.look.field.width + 2
        height: root.look.field.height + 2
        radius: Theme.rem * 0.375
        gradient: true
        gradientAngle: 160
        gradientStart: root.look.fieldFrom
        gradientEnd: root.look.fieldTo
        borderColor: root.look.fieldEdge
        borderWidth: 1
    }
    Rectangle {
        objectName: "bar"
        x: root.look.field.x + 6 * 56 * root.s
        y: root.look.field.y
        width: 56 * root.s
        height: root.look.field.height
        color: root.look.bar
    }
    Painted {
        x: root.look.field.x
        y: root.look.field.y
        width: root.look.field.width
        height: root.look.field.height
        painting: root.table ? root.table.triangles : null
    }

    Repeater {
        model: root.table ? root.table.labels : null
        delegate: Text {
            required property var row
            x: row.x
            y: row.y
            width: row.w
            height: row.h
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem * 0.75
            color: "#cdb38a"
            opacity: 0.7
            text: row.text
        }
    }

    // The points: a drop and click target each, with the origin ring, the target dot
    // and the explanation.
    Repeater {
        model: root.table ? root.table.points : null
        delegate: Item {
            id: point
            required property var row
            objectName: "point-" + row.number
            x: row.x
            y: row.y
            width: row.w
            height: row.h
            DragLanding {
                id: landing
                anchors.fill: parent
                landing: root.table ? root.table.landing : null
                place: point.row.number
                fills: false
            }
            Rectangle {
                anchors.fill: parent
                visible: landing.lit
                color: Qt.rgba(1, 1, 1, 0.14)
            }
            Reach {
                anchors.fill: parent
                // A tab stop where a checker may leave or land.
                key: point.row.source || point.row.target ? point.objectName : ""
                label: point.row.spoken
                onActivated: root.table.press(point.row.number)
                HoverHandler { id: pointing }
            }
            Tip {
                visible: pointing.hovered && point.row.hasTip
                look: ({ text: point.row.tip, maxWidth: 360 })
            }
        }
    }

    // The tray column: one target for both trays and the cube.
    Item {
        id: column
        objectName: "off"
        x: root.look.column.x
        y: root.look.column.y
        width: root.look.column.width
        height: root.look.column.height
        Box {
            anchors.fill: parent
            radius: Theme.rem * 0.5
            color: columnLanding.lit ? "#4a3220" : root.look.rimEdge
            borderColor: root.look.trayTarget ? Theme.amber : "#5a3c24"
            borderWidth: 1
        }
        DragLanding {
            id: columnLanding
            anchors.fill: parent
            landing: root.table ? root.table.landing : null
            place: 25
            fills: false
        }
        Reach {
            anchors.fill: parent
            key: root.look.trayTarget ? "off" : ""
            label: root.look.offName !== undefined ? root.look.offName : ""
            onActivated: root.table.press(25)
        }
    }
    // The bar halves and the trays' contents, the opening roll's side dots.
    Repeater {
        model: root.table ? root.table.places : null
        delegate: Item {
            id: place
            required property var row
            x: row.x
            y: row.y
            width: row.w
            height: row.h
            Reach {
                anchors.fill: parent
                visible: place.row.kind === "bar"
                key: place.row.kind === "bar" && place.row.source ? "bar" : ""
                label: root.look.barName !== undefined ? root.look.barName : ""
                onActivated: root.table.press(0)
            }
            DragLanding {
                anchors.fill: parent
                visible: place.row.kind === "bar"
                enabled: visible
                landing: root.table ? root.table.landing : null
                place: 0
                fills: false
            }
            Column {
                visible: place.row.kind === "tray"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: place.row.top ? parent.top : undefined
                anchors.bottom: place.row.top ? undefined : parent.bottom
                spacing: 2
                Repeater {
                    model: place.row.kind === "tray" ? place.row.slabs : 0
                    Box {
                        width: place.row.slabWidth
                        height: place.row.slab
                        radius: Theme.rem * 0.25
                        gradient: true
                        gradientAngle: 160
                        gradientStart: place.row.from
                        gradientEnd: place.row.to
                        borderColor: place.row.border
                        borderWidth: 1
                    }
                }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 4
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.rem * 0.75
                        color: "#cdb38a"
                        opacity: 0.8
                        text: place.row.kind === "tray" ? place.row.count : ""
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.rem * 0.75
                        color: "#cdb38a"
                        opacity: 0.8
                        text: place.row.kind === "tray" ? place.row.rest : ""
                    }
                }
            }
            Box {
                visible: place.row.kind === "dot"
                anchors.fill: parent
                radius: 9999
                gradient: true
                gradientAngle: 160
                gradientStart: place.row.kind === "dot" ? place.row.from : "transparent"
                gradientEnd: place.row.kind === "dot" ? place.row.to : "transparent"
                borderColor: "#8c8478"
                borderWidth: 1
            }
        }
    }

    Box {
        objectName: "cube"
        visible: root.look.hasCube === true
        x: root.look.cube.x - margin
        y: root.look.cube.y - margin
        width: root.look.cube.width + 2 * margin
        height: root.look.cube.height + 2 * margin
        margin: 8
        radius: Theme.rem * 0.375
        gradient: true
        gradientAngle: 160
        gradientStart: "#f0bd62"
        gradientEnd: "#c98a2c"
        borderColor: "#8a5c17"
        borderWidth: 1
        shadows: "medium"
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem
            font.weight: Font.Bold
            color: "#2a1c08"
            text: root.look.cubeText !== undefined ? root.look.cubeText : ""
        }
    }

    // A die: a 3 × 3 grid of pip cells on the side's face, faded once used.
    Repeater {
        model: root.table ? root.table.dice : null
        delegate: Box {
            id: die
            required property var row
            x: row.x
            y: row.y
            width: row.size
            height: row.size
            radius: Theme.rem * 0.5
            gradient: true
            gradientAngle: 180
            gradientStart: row.dark ? "#4d453d" : "#fffdf7"
            gradientEnd: row.dark ? "#191613" : "#e2d8c4"
            borderColor: row.dark ? "#0b0908" : "#a99d86"
            borderWidth: 1
            opacity: row.used ? 0.3 : 1
            Accessible.role: Accessible.StaticText
            Accessible.name: String(row.value)
            Grid {
                anchors.centerIn: parent
                columns: 3
                Repeater {
                    model: 9
                    Item {
                        required property int index
                        width: 12 * root.s
                        height: width
                        Rectangle {
                            anchors.centerIn: parent
                            visible: die.row.pips.indexOf(parent.index) >= 0
                            width: 9 * root.s
                            height: width
                            radius: width / 2
                            color: die.row.dark ? "#f4efe6" : "#221d18"
                        }
                    }
                }
            }
        }
    }


    // Every disc; the stacks' top ones carry a drag while they may move.
    Repeater {
        model: root.table ? root.table.checkers : null
        delegate: CarriedSource {
            required property var row
            objectName: row.ghost ? "ghost" : row.flying ? "flying" : "checker"
            x: row.x
            y: row.y
            width: row.size
            height: row.size
            opacity: row.lifted ? 0 : row.opacity
            z: row.flying ? 20 : 5
            // The point or bar under the disc is what a reader names and presses.
            Accessible.ignored: true
            carrier: row.draggable && root.table ? root.table.carrier : null
            item: root.table ? root.table.checker(row.place) : undefined
            look: row
            view: discView
            dragLayer: overlay
        }
    }

    // The origin rings and target dots, over the discs.
    Repeater {
        model: root.table ? root.table.points : null
        delegate: Item {
            id: mark
            required property var row
            x: row.x
            y: row.y
            width: row.w
            height: row.h
            z: 6
            Rectangle {
                objectName: "origin"
                visible: mark.row.origin
                x: (mark.width - width) / 2
                y: mark.row.ringY
                width: 18
                height: 18
                radius: 9
                color: "transparent"
                border.width: 2
                border.color: Theme.amber
            }
            Box {
                objectName: "target"
                visible: mark.row.target
                x: (mark.width - 16) / 2 - margin
                y: mark.row.dotY - margin
                width: 16 + 2 * margin
                height: 16 + 2 * margin
                margin: 8
                radius: 9999
                color: Theme.amber
                borderColor: Qt.rgba(1, 1, 1, 0.85)
                borderWidth: 2
                shadows: "medium"
            }
        }
    }

    // The round result over the field; a click puts it away.
    Item {
        objectName: "result"
        visible: root.table !== null && root.table.resultLines.length > 0
        x: root.look.field.x
        y: root.look.field.y
        width: root.look.field.width
        height: root.look.field.height
        z: 10
        Reach {
            anchors.fill: parent
            label: root.table ? root.table.resultLines.join(". ") : ""
            onActivated: root.table.pressResult()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Box {
            anchors.centerIn: parent
            width: lines.width + 48 + 2 * margin
            height: lines.height + 32 + 2 * margin
            margin: 32
            radius: Theme.rem * 0.75
            color: Theme.surface
            borderColor: Theme.line
            borderWidth: 1
            shadows: "large"
            Column {
                id: lines
                anchors.centerIn: parent
                spacing: 4
                Repeater {
                    model: root.table ? root.table.resultLines : []
                    Text {
                        required property string modelData
                        required property int index
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: index === 0 ? Theme.rem * 1.125 : Theme.rem * 0.875
                        font.weight: index === 0 ? Font.DemiBold : Font.Normal
                        color: Theme.ink
                        text: modelData
                    }
                }
            }
        }
    }

    DragLayer { id: overlay; anchors.fill: parent }
    GlideFrames { target: root.table }
}
