import QtQuick
import Morvane.Kit
import Morvane.Games.Velthorn

// The Velthorn table: the board area with the map (painted, or one tile per square),
// the last placement's frame, marks of recent changes, rangers, the squares open to the
// drawn tile and the ring posts; the drawn tile over the map; the key and the camera
// buttons below. Everything shown and everything a gesture means comes from the table.
Item {
    id: board
    property VelthornTable table: null
    readonly property color light: "#f4f1ea"
    readonly property color accent: "#f0a13a"
    implicitWidth: table && table.shown ? table.tableWidth : 0
    implicitHeight: table && table.shown ? table.tableHeight : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    component RangerFigure: Rectangle {
        property var look
        radius: width / 2
        // An open square that is not pending has no figure of its own.
        color: look?.disc ?? "transparent"
        border.color: look?.border ?? "transparent"
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: parent.look?.symbol ?? ""
            textFormat: Text.PlainText
            font.pixelSize: parent.width * 0.55
            color: parent.look?.disc && (0.299 * parent.look.disc.r + 0.587 * parent.look.disc.g + 0.114 * parent.look.disc.b) * 255 > 110
                   ? "#0b0908" : "#f7f5ef"
            opacity: 0.75
        }
    }

    Rectangle {
        objectName: "velthorn"
        anchors.fill: parent
        radius: Theme.rem * 0.75
        color: board.table ? board.table.background : "transparent"
        border.color: board.table ? board.table.panel : "transparent"
        border.width: 1
        clip: true

        Item {
            id: area
            objectName: "map"
            x: 1; y: 1
            width: board.table ? board.table.areaWidth : 0
            height: board.table ? board.table.areaHeight : 0
            clip: true

            HoverHandler { cursorShape: Qt.OpenHandCursor }
            DragHandler {
                id: pan
                target: null
                onActiveChanged: {
                    if (active) {
                        board.table.pointer_press(centroid.pressPosition.x, centroid.pressPosition.y)
                        board.table.pointer_move(centroid.position.x, centroid.position.y)
                    } else {
                        board.table.pointer_release()
                    }
                }
                onCentroidChanged: if (active) board.table.pointer_move(centroid.position.x, centroid.position.y)
            }
            WheelHandler {
                onWheel: (event) => {
                    const lines = event.pixelDelta.x === 0 && event.pixelDelta.y === 0
                    const dx = lines ? event.angleDelta.x / 120 : event.pixelDelta.x
                    const dy = lines ? event.angleDelta.y / 120 : event.pixelDelta.y
                    board.table.scroll(dx, dy, lines, (event.modifiers & Qt.ControlModifier) !== 0,
                                       point.position.x, point.position.y)
                    event.accepted = true
                }
            }
            PinchHandler {
                id: pinching
                target: null
                property real last: 1
                onActiveChanged: last = 1
                onActiveScaleChanged: {
                    board.table.pinch(activeScale / last - 1, centroid.position.x, centroid.position.y)
                    last = activeScale
                }
            }

            Painted {
                anchors.fill: parent
                painting: board.table ? board.table.map : null
            }

            Repeater {
                model: board.table ? board.table.tiles : null
                delegate: Box {
                    required property string key
                    required property var row
                    objectName: key
                    x: row.x; y: row.y - row.lift
                    width: row.size; height: row.size
                    opacity: row.opacity
                    shadows: row.shadow ? "large" : ""
                    TileView { anchors.fill: parent; look: row.tile }
                }
            }

            Box {
                readonly property var h: board.table ? board.table.highlight : ({})
                objectName: "last"
                visible: h.size !== undefined
                x: h.x || 0; y: (h.y || 0) - (h.lift || 0)
                width: h.size || 0; height: h.size || 0
                radius: h.rounded ? 0.2 * width : 0
                borderColor: Qt.rgba(board.accent.r, board.accent.g, board.accent.b, h.borderOpacity || 1)
                borderWidth: 2
                shadows: h.shadow ? "large" : ""
            }

            Repeater {
                model: board.table ? board.table.changes : null
                delegate: Box {
                    required property string key
                    required property var row
                    objectName: "since-" + row.index
                    x: row.x; y: row.y
                    width: row.size; height: row.size
                    radius: 0.12 * row.size
                    shadows: "glow_inside"
                    HoverHandler { id: told }
                    Tip { visible: told.hovered; look: ({ text: row.by, maxWidth: 0 }) }
                }
            }

            Repeater {
                model: board.table ? board.table.rangers : null
                delegate: Item {
                    required property string key
                    required property var row
                    objectName: key
                    x: row.x; y: row.y
                    width: row.size; height: row.size
                    opacity: row.opacity
                    Rectangle {
                        visible: row.ripple > 0
                        x: (row.size - row.ripple) / 2; y: x
                        width: row.ripple; height: row.ripple
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: Qt.rgba(board.accent.r, board.accent.g, board.accent.b, row.rippleOpacity)
                    }
                    Rectangle {
                        visible: row.dust > 0
                        x: (row.size - row.dust) / 2; y: 0.75 * row.size - 0.15 * row.dust
                        width: row.dust; height: 0.3 * row.dust
                        radius: height / 2
                        color: Qt.rgba(board.light.r, board.light.g, board.light.b, row.dustOpacity)
                    }
                    RangerFigure {
                        y: -row.lift
                        width: row.size; height: row.size
                        look: row
                    }
                }
            }

            Repeater {
                model: board.table ? board.table.leaving : null
                delegate: RangerFigure {
                    required property string key
                    required property var row
                    objectName: key
                    x: row.x; y: row.y - row.raise
                    width: row.size; height: row.size
                    opacity: row.opacity
                    look: row
                }
            }

            Repeater {
                model: board.table ? board.table.squares : null
                delegate: Reach {
                    id: open
                    required property var row
                    objectName: "square-" + row.index
                    key: objectName
                    label: row.label
                    x: row.x; y: row.y
                    width: row.size; height: row.size
                    onActivated: board.table.click_square(row.cx, row.cy)
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                        onHoveredChanged: board.table.hover(open.row.cx, open.row.cy, hovered)
                    }
                    Box {
                        visible: row.preview !== undefined
                        anchors.fill: parent
                        opacity: row.previewOpacity
                        radius: row.edged ? 0.2 * width : 0
                        clip: true
                        TileView { anchors.fill: parent; look: row.preview; radius: parent.radius }
                        Rectangle {
                            visible: row.edged
                            anchors.fill: parent
                            radius: parent.radius
                            color: "transparent"
                            border.width: 2
                            border.color: board.accent
                        }
                    }
                    Rectangle {
                        visible: row.ring
                        anchors.centerIn: parent
                        width: 0.6 * parent.width; height: width
                        radius: width / 2
                        color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.08)
                        border.width: 2
                        border.color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.65)
                    }
                    TileView {
                        visible: row.ghost !== undefined
                        anchors.centerIn: parent
                        width: 0.6 * parent.width; height: width
                        opacity: 0.45
                        look: row.ghost
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: row.frameFill
                        border.width: 2
                        border.color: row.frameBorder
                    }
                    Text {
                        visible: row.badge
                        anchors.top: parent.top; anchors.topMargin: 2
                        anchors.right: parent.right; anchors.rightMargin: 6
                        text: "↻"
                        textFormat: Text.PlainText
                        font.pixelSize: Math.max(0.24 * parent.width, 10)
                        color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.75)
                    }
                }
            }

            Repeater {
                model: board.table ? board.table.rings : null
                delegate: Reach {
                    id: post
                    required property var row
                    objectName: "spot-" + row.spot
                    key: objectName
                    label: row.label
                    x: row.x; y: row.y
                    width: row.size; height: row.size
                    onActivated: board.table.click_ring(row.spot)
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    Rectangle {
                        visible: !row.pending
                        anchors.fill: parent
                        radius: width / 2
                        color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.35)
                        border.width: 2
                        border.color: board.accent
                    }
                    RangerFigure {
                        visible: row.pending
                        anchors.fill: parent
                        look: row
                    }
                }
            }

            // The drawn tile, over the map.
            Item {
                readonly property var d: board.table ? board.table.drawnPanel : ({})
                x: 12; y: 12
                visible: d.left !== undefined
                width: childrenRect.width; height: childrenRect.height

                Reach {
                    id: drawn
                    objectName: "drawn"
                    visible: parent.d.left !== undefined && !parent.d.turnsForm
                    key: visible ? "drawn" : ""
                    label: parent.d.title || ""
                    width: tileColumn.width + Theme.rem; height: tileColumn.height + Theme.rem
                    onActivated: board.table.turn_tile()
                    HoverHandler { id: drawnHover; cursorShape: Qt.PointingHandCursor }
                    Tip { visible: drawnHover.hovered; look: ({ text: drawn.parent.d.hint || "", maxWidth: 360 }) }
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.rem * 0.5
                        color: board.table ? Qt.rgba(board.table.panel.r, board.table.panel.g, board.table.panel.b, 0.85) : "transparent"
                        border.width: 1
                        border.color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.2)
                    }
                    Column {
                        id: tileColumn
                        anchors.centerIn: parent
                        spacing: Theme.rem * 0.25
                        TileView {
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: drawn.parent.d.tile !== undefined
                            width: 64; height: visible ? 64 : 0
                            look: drawn.parent.d.tile
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: drawn.parent.d.left || ""
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.75
                            color: board.light
                        }
                    }
                }

                Rectangle {
                    id: turnsPanel
                    // Every option as wide as the widest one's content.
                    readonly property real optionWidth: parent.d.side + Theme.rem * 7.5
                    visible: parent.d.turnsForm === true
                    width: turnsColumn.width + Theme.rem; height: turnsColumn.height + Theme.rem
                    radius: Theme.rem * 0.5
                    color: board.table ? Qt.rgba(board.table.panel.r, board.table.panel.g, board.table.panel.b, 0.9) : "transparent"
                    border.width: 1
                    border.color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.15)
                    Column {
                        id: turnsColumn
                        x: Theme.rem * 0.5; y: Theme.rem * 0.5
                        spacing: Theme.rem * 0.5
                        Row {
                            spacing: Theme.rem
                            Text {
                                text: turnsPanel.parent.d.title || ""
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.rem * 0.875
                                font.weight: 600
                                color: board.light
                            }
                            Text {
                                text: turnsPanel.parent.d.left || ""
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.rem * 0.875
                                color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.7)
                            }
                        }
                        Repeater {
                            model: board.table ? board.table.options : null
                            delegate: Reach {
                                id: option
                                required property var row
                                objectName: "turn-" + row.turn
                                key: objectName
                                label: row.count + ", " + row.key
                                checkable: true
                                checked: row.chosen
                                width: Math.max(optionRow.width + Theme.rem, turnsPanel.optionWidth)
                                height: optionRow.height + Theme.rem
                                opacity: row.squares > 0 ? 1 : 0.4
                                onActivated: board.table.pick_turn(row.turn)
                                HoverHandler { cursorShape: row.squares > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: Theme.rem * 0.375
                                    color: row.chosen ? Qt.rgba(board.accent.r, board.accent.g, board.accent.b, 0.14)
                                                      : Qt.rgba(board.light.r, board.light.g, board.light.b, 0.03)
                                    border.width: 1
                                    border.color: row.chosen ? board.accent : Qt.rgba(board.light.r, board.light.g, board.light.b, 0.14)
                                }
                                Row {
                                    id: optionRow
                                    x: Theme.rem * 0.5; y: Theme.rem * 0.5
                                    spacing: Theme.rem * 0.75
                                    TileView {
                                        visible: row.tile !== undefined
                                        width: turnsPanel.parent.d.side; height: width
                                        look: row.tile
                                    }
                                    Column {
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: Theme.rem * 0.25
                                        Text {
                                            text: row.count
                                            textFormat: Text.PlainText
                                            font.weight: 600
                                            font.pixelSize: Theme.rem * 0.875
                                            color: row.chosen ? board.accent : board.light
                                        }
                                        Text {
                                            text: row.key
                                            textFormat: Text.PlainText
                                            font.pixelSize: Theme.rem * 0.75
                                            color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.45)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The bottom bar: the key, then the camera buttons at the right end.
        Rectangle {
            objectName: "bar"
            x: 1; y: area.y + area.height
            width: parent.width - 2; height: 44
            // Rounded at the bottom only: a rounded box under a square top half.
            radius: Theme.rem * 0.75 - 1
            color: board.table ? board.table.panel : "transparent"
            Rectangle {
                width: parent.width; height: parent.height / 2
                color: parent.color
            }
            Rectangle {
                width: parent.width; height: 1
                color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.12)
            }
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.rem * 0.75
                clip: true
                width: Math.max(0, parent.width - 32 - controls.width - 8)
                height: 20
                Repeater {
                    model: board.table ? board.table.keyItems : null
                    delegate: Row {
                        required property string key
                        required property var row
                        objectName: key
                        spacing: Theme.rem * 0.25
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        Item {
                            width: 14; height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            HoverHandler { id: keyHover }
                            Tip { visible: keyHover.hovered && !board.table.wideTable; look: ({ text: row.label, maxWidth: 360 }) }
                            Rectangle {
                                visible: row.index === 0 || row.index === 2 || row.index === 3
                                anchors.fill: parent
                                radius: Theme.rem * 0.25
                                color: row.colour
                                border.width: 1
                                border.color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.25)
                            }
                            Rectangle {
                                visible: row.index === 1
                                anchors.centerIn: parent
                                width: 14; height: 5; radius: 2.5
                                color: row.colour
                            }
                            Rectangle {
                                visible: row.index === 4
                                anchors.centerIn: parent
                                width: 9.8; height: 9.8; radius: 4.9
                                color: "transparent"
                                border.width: 2
                                border.color: row.colour
                            }
                            Rectangle {
                                visible: row.index === 5
                                anchors.fill: parent
                                radius: 7
                                color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.35)
                                border.width: 2
                                border.color: board.accent
                            }
                        }
                        Text {
                            visible: board.table && board.table.wideTable
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.label
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.75
                            color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.85)
                        }
                    }
                }
            }
            Row {
                id: controls
                anchors.right: parent.right; anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.rem * 0.25
                Repeater {
                    model: ["zoom_out", "zoom_in", "fit"]
                    delegate: Reach {
                        id: control
                        required property string modelData
                        objectName: modelData
                        key: modelData
                        label: modelData === "zoom_out" ? "-" : modelData === "zoom_in" ? "+" : "Fit"
                        width: 28; height: 28
                        onActivated: board.table.zoom_button(modelData)
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.rem * 0.375
                            color: board.table ? Qt.rgba(board.table.panel.r, board.table.panel.g, board.table.panel.b, 0.85) : "transparent"
                            border.width: 1
                            border.color: Qt.rgba(board.light.r, board.light.g, board.light.b, 0.2)
                        }
                        Text {
                            visible: control.modelData !== "fit"
                            anchors.centerIn: parent
                            text: control.modelData === "zoom_out" ? "-" : "+"
                            textFormat: Text.PlainText
                            font.weight: 700
                            font.pixelSize: Theme.rem
                            color: board.light
                        }
                        Rectangle {
                            visible: control.modelData === "fit"
                            anchors.centerIn: parent
                            width: 12; height: 12; radius: 6
                            color: "transparent"
                            border.width: 2
                            border.color: board.light
                        }
                    }
                }
            }
        }
    }

    GlideFrames { target: board.table }
}
