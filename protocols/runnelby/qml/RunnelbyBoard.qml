import QtQuick
import Morvane.Kit
import Morvane.Games.Runnelby

// The Runnelby table: the frame and felt, the pools round the basin, the viewer's board,
// the other players' small boards and the round summary. Every place, colour and click
// area comes from the table; this file only lays them out and forwards the clicks.
Item {
    id: root
    property RunnelbyTable table: null
    readonly property color cream: "#F4ECD8"
    readonly property color amber: "#F0A13A"
    readonly property color ink: "#2B2418"
    implicitWidth: table && table.shown ? table.feltWidth + 22 : 0
    implicitHeight: table && table.shown ? table.feltHeight + 22 : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // A stone, or the first-stone token; the box grows by its shadow's room.
    component StoneLook: Box {
        id: stone
        property real size: 0
        property bool token: false
        property color light
        property color dark
        property bool ring: false
        property bool glow: false
        property bool lifted: false
        readonly property real room: 12
        width: size + 2 * room
        height: width
        margin: room
        radius: 9999
        gradient: !token
        gradientAngle: 160
        gradientStart: light
        gradientEnd: dark
        color: token ? root.cream : "transparent"
        borderColor: ring ? root.amber : token ? root.ink : dark
        borderWidth: ring ? 4 : 2
        shadows: glow ? "glow" : lifted ? "medium" : []
        Text {
            textFormat: Text.PlainText
            visible: stone.token
            anchors.centerIn: parent
            text: "1"
            color: root.ink
            font.bold: true
            font.pixelSize: Math.max(0.55 * stone.size, 9)
        }
    }

    // The frame: 10 px of gradient and a 1 px edge round the felt.
    Box {
        readonly property real shade: 30
        x: -shade; y: -shade
        width: parent.width + 2 * shade
        height: parent.height + 2 * shade
        margin: shade
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: root.table ? root.table.frameStart : "transparent"
        gradientEnd: root.table ? root.table.frameEnd : "transparent"
        borderColor: root.table ? root.table.frameEdge : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    Rectangle {
        id: felt
        objectName: "felt"
        x: 11; y: 11
        width: root.table ? root.table.feltWidth : 0
        height: root.table ? root.table.feltHeight : 0
        radius: Theme.rem * 0.5
        color: root.table ? root.table.felt : "transparent"
        readonly property var basin: root.table ? root.table.basin : ({})

        // The water of the pools and the basin.
        Repeater {
            model: root.table ? root.table.discs : null
            delegate: Box {
                required property var row
                x: row.x; y: row.y
                width: row.size; height: row.size
                radius: 9999
                gradient: true
                gradientAngle: 160
                gradientStart: row.basin ? root.table.waterDark : root.table.waterLight
                gradientEnd: row.basin ? root.table.waterLight : root.table.waterDark
                borderColor: root.table.waterDark
                borderWidth: 2
            }
        }

        // The basin: its name (and the token while it lies there), then each colour once.
        Column {
            objectName: "basin"
            readonly property real u: root.table ? root.table.unit : 0
            x: (felt.basin.x || 0) + ((felt.basin.size || 0) - width) / 2
            y: (felt.basin.y || 0) + ((felt.basin.size || 0) - height) / 2
            spacing: 0.12 * u
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 0.12 * parent.u
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: felt.basin.label || ""
                    color: root.cream
                    font.pixelSize: Theme.rem * 0.75
                }
                Item {
                    visible: felt.basin.token || false
                    anchors.verticalCenter: parent.verticalCenter
                    width: 0.5 * parent.parent.u
                    height: width
                    StoneLook { x: -room; y: -room; size: parent.width; token: true }
                }
            }
            // Each colour in a cell as wide as the widest, so that every line of the box
            // sits centred.
            Item {
                id: colours
                readonly property real u: parent.u
                readonly property real box: felt.basin.box || 0
                readonly property real gap: 0.15 * u
                readonly property real stone: felt.basin.stone || 0
                readonly property int n: root.table ? root.table.basinGroups.count : 0
                readonly property real cell: stone + 0.08 * u + widest.advanceWidth
                readonly property int perLine: Math.max(1, Math.floor((box + gap) / (cell + gap)))
                readonly property real line: Math.max(stone, counted.height)
                readonly property int lines: Math.ceil(n / perLine)
                anchors.horizontalCenter: parent.horizontalCenter
                width: box
                height: lines > 0 ? lines * line + (lines - 1) * gap : 0
                TextMetrics {
                    id: widest
                    font.bold: true
                    font.pixelSize: felt.basin.countSize || 10
                    text: felt.basin.widest || ""
                }
                FontMetrics { id: counted; font: widest.font }
                Repeater {
                    model: root.table ? root.table.basinGroups : null
                    delegate: Reach {
                        id: group
                        required property var row
                        required property int index
                        readonly property int at: index % colours.perLine
                        readonly property int inLine: Math.min(colours.perLine, colours.n - (index - at))
                        objectName: row.name
                        x: (colours.box - inLine * colours.cell - (inLine - 1) * colours.gap) / 2
                           + at * (colours.cell + colours.gap)
                        y: Math.floor(index / colours.perLine) * (colours.line + colours.gap)
                        width: colours.cell
                        height: colours.line
                        key: row.clickable ? row.name : ""
                        label: row.label
                        role: row.clickable ? Accessible.Button : Accessible.StaticText
                        taps: row.clickable
                        onActivated: if (row.clickable) root.table.press("pick-" + row.name)
                        HoverHandler { cursorShape: group.row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor }
                        Row {
                            anchors.centerIn: parent
                            spacing: 0.08 * colours.u
                            Item {
                                anchors.verticalCenter: parent.verticalCenter
                                width: group.row.stone
                                height: width
                                StoneLook {
                                    x: -room; y: -room
                                    size: parent.width
                                    light: group.row.light
                                    dark: group.row.dark
                                    ring: group.row.ring
                                    lifted: true
                                }
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                width: widest.advanceWidth
                                text: group.row.count
                                color: root.cream
                                font: widest.font
                            }
                        }
                    }
                }
            }
        }

        // The squares of the boards: loading slots, quay cells and ballast places.
        Repeater {
            model: root.table ? root.table.squares : null
            delegate: Rectangle {
                id: square
                required property var row
                x: row.x; y: row.y
                width: row.size; height: row.size
                opacity: row.opacity
                radius: Theme.rem * 0.375
                color: row.fill
                border.color: row.rim
                border.width: 1
                Rectangle {
                    visible: square.row.hasMark
                    anchors.centerIn: parent
                    width: square.row.markSize; height: width
                    radius: width / 2
                    color: square.row.mark
                }
            }
        }

        Repeater {
            model: root.table ? root.table.stones : null
            delegate: StoneLook {
                required property var row
                x: row.x - room; y: row.y - room
                size: row.size
                token: row.token
                light: row.light
                dark: row.dark
                ring: row.ring
                glow: row.glow
                lifted: row.shadow
                opacity: row.opacity
            }
        }

        // The points a tally gave a stone, jutting out of its square's corner.
        Repeater {
            model: root.table ? root.table.squares : null
            delegate: Item {
                required property var row
                visible: row.badge !== ""
                x: row.x; y: row.y
                width: row.size; height: row.size
                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: -3
                    anchors.bottomMargin: -3
                    width: badge.implicitWidth + 6
                    height: badge.implicitHeight
                    radius: Theme.rem * 0.25
                    color: root.ink
                    border.color: "#FFFFFF"
                    border.width: 1
                    Text {
                        id: badge
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: parent.parent.row.badge
                        color: root.cream
                        font.bold: true
                        font.pixelSize: Math.max(1, parent.parent.row.badgeSize)
                    }
                }
            }
        }

        Repeater {
            model: root.table ? root.table.labels : null
            delegate: Text {
                textFormat: Text.PlainText
                required property var row
                x: row.x; y: row.y
                width: row.width; height: row.height
                opacity: row.opacity
                text: row.text
                color: root.cream
                font.bold: row.bold
                font.pixelSize: row.size
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        // The other players: the seat's mark and name, and the score, over each small board.
        Repeater {
            model: root.table ? root.table.headers : null
            delegate: Item {
                id: header
                required property var row
                x: row.x; y: row.y
                width: row.width; height: row.height
                opacity: row.opacity
                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - score.width - 4
                    spacing: Theme.rem * 0.25
                    clip: true
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: header.row.mark.size; height: width
                        radius: width / 2
                        color: header.row.mark.fill
                        border.color: header.row.mark.border
                        border.width: header.row.mark.borderWidth
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: header.row.mark.glyph.text
                            color: header.row.mark.glyph.colour
                            font.pixelSize: Math.max(1, header.row.mark.glyph.pixelSize)
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, Math.max(0, parent.width - 12 - parent.spacing))
                        text: header.row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: root.cream
                        font.pixelSize: Theme.rem * 0.75
                    }
                }
                Text {
                    id: score
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: header.row.score
                    color: root.cream
                    font.pixelSize: Theme.rem * 0.75
                }
            }
        }

        // Where a click plays: stones to pick, and the loading rows and ballast that take
        // the pick, framed in amber.
        Repeater {
            model: root.table ? root.table.targets : null
            delegate: Reach {
                id: target
                required property var row
                objectName: row.name
                x: row.x; y: row.y
                width: row.width; height: row.height
                key: row.name
                label: row.label
                onActivated: root.table.press(row.name)
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                Rectangle {
                    visible: target.row.framed
                    x: target.row.frameX; y: target.row.frameY
                    width: target.row.frameWidth; height: target.row.frameHeight
                    radius: Theme.rem * 0.375
                    color: "transparent"
                    border.color: root.amber
                    border.width: 2
                }
            }
        }

        // The round summary; a click puts it away until the next heading.
        Reach {
            id: summary
            objectName: "round-summary"
            readonly property var look: root.table ? root.table.summary : ({})
            visible: look.shown || false
            x: look.x || 0; y: look.y || 0
            width: look.width || 0; height: look.height || 0
            clip: true
            key: visible ? "round-summary" : ""
            label: root.table && root.table.lines.count > 0 ? root.table.lines.get(0).text : ""
            onActivated: root.table.dismiss()
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            Column {
                width: parent.width
                spacing: 0.25 * (summary.look.font || 9)
                Repeater {
                    model: root.table ? root.table.lines : null
                    delegate: Text {
                        required property var row
                        width: parent.width
                        height: row.heading ? Math.max(0, 0.5 * root.table.unit - 2) : implicitHeight
                        verticalAlignment: Text.AlignVCenter
                        text: row.text
                        textFormat: Text.PlainText
                        wrapMode: row.heading ? Text.NoWrap : Text.Wrap
                        elide: row.heading ? Text.ElideRight : Text.ElideNone
                        color: root.cream
                        font.pixelSize: row.heading ? Theme.rem * 0.75 : (summary.look.font || 9)
                        font.weight: row.heading ? Font.DemiBold : Font.Normal
                        lineHeight: row.heading ? 1 : 1.3 * (summary.look.font || 9)
                        lineHeightMode: row.heading ? Text.ProportionalHeight : Text.FixedHeight
                    }
                }
            }
        }
    }

    // Frames only while stones fade in.
    GlideFrames { target: root.table }
}
