import QtQuick
import Morvane.Kit
import Morvane.Games.TileRummy

// The tile rummy board: the felt with the table's sets, their insertion places and the
// empty cells, and under it the player's rack with its sort buttons. Everything shown
// comes from the table; tiles, marked groups and whole sets are carried with the kit's
// drags, and a click on a tile marks it (Shift for a range).
Item {
    id: board
    property TileRummyTable table: null
    readonly property real pad: Theme.rem
    implicitWidth: table && table.shown ? Math.max(table.frameWidth, table.rackWidth) + 2 * pad : 0
    implicitHeight: table && table.shown ? content.implicitHeight + 2 * pad : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // A carried tile under the pointer: its face, or the plate of its marked group.
    Component {
        id: carriedView
        Item {
            id: lifted
            property var look
            readonly property bool carried: parent !== null && parent.objectName === "dragProxy"
            readonly property var group: look && look.group ? look.group : []
            Loader {
                anchors.fill: parent
                visible: !lifted.carried || lifted.group.length < 2
                sourceComponent: faceView
                onLoaded: item.look = Qt.binding(() => lifted.look)
            }
            Rectangle {
                visible: lifted.carried && lifted.group.length > 1
                readonly property real s: lifted.look ? lifted.look.size : 0
                x: -(s * 0.05 + 2)
                y: -(s * 0.12 + 2)
                width: lifted.group.length * s + (lifted.group.length - 1) * s * 0.1 + 2 * (s * 0.05 + 2)
                height: s * 1.36 + 2 * (s * 0.12 + 2)
                radius: s * 0.2
                color: Qt.rgba(0, 0, 0, 0.3)
                Row {
                    x: parent.s * 0.05 + 2
                    y: parent.s * 0.12 + 2
                    spacing: parent.s * 0.1
                    Repeater {
                        model: lifted.carried ? lifted.group : []
                        delegate: Loader {
                            required property var modelData
                            width: modelData.size
                            height: modelData.size * 1.36
                            sourceComponent: faceView
                            onLoaded: item.look = modelData
                        }
                    }
                }
            }
        }
    }

    // One tile face: the rim, the inset and the number in its colour, or the joker's star.
    Component {
        id: faceView
        Item {
            id: face
            property var look
            Rectangle {
                anchors.fill: parent
                radius: face.look.size * 0.14
                color: face.look.body
                border.color: face.look.rim
                border.width: face.look.outlined ? 2 : 1
                Rectangle {
                    visible: !face.look.joker
                    anchors.fill: parent
                    anchors.margins: face.look.size * 0.07
                    radius: face.look.size * 0.09
                    color: face.look.inset
                }
            }
            Column {
                anchors.centerIn: parent
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: face.look.joker ? "\u2605" : face.look.number
                    textFormat: Text.PlainText
                    color: face.look.ink
                    font.family: "DejaVu Sans"
                    font.bold: true
                    font.pixelSize: Math.max(1, face.look.size * (face.look.joker ? 0.62 : 0.5))
                }
                // The colour's shape, for readers who do not tell the colours apart.
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !face.look.joker
                    text: face.look.mark
                    textFormat: Text.PlainText
                    color: face.look.ink
                    font.family: "DejaVu Sans"
                    font.pixelSize: Math.max(1, face.look.size * 0.26)
                }
            }
        }
    }

    // A table tile the keys reach behind the zoom frame's edge: the table pans it into
    // view, so the focus never rests on a tile the player cannot see.
    function reveal(item) {
        if (!board.table) return
        let inside = false
        for (let i = item.parent; i; i = i.parent) if (i === frame) { inside = true; break }
        if (!inside) return
        const r = frame.mapFromItem(item, 0, 0, item.width, item.height)
        const room = 6
        const dx = r.x < room ? room - r.x : r.x + r.width > frame.width - room ? frame.width - room - r.x - r.width : 0
        const dy = r.y < room ? room - r.y : r.y + r.height > frame.height - room ? frame.height - room - r.y - r.height : 0
        if (dx !== 0 || dy !== 0) board.table.pan(dx, dy)
    }

    // A tile in its place: carried alone or with its marked group, marked by a click.
    component TileItem: Item {
        id: tile
        required property var row
        // Under an open menu the tile's press is the menu's.
        containmentMask: Uncovered { item: tile }
        objectName: "tile-" + row.id
        x: row.x
        y: row.y
        width: row.size
        height: row.size * 1.36
        opacity: row.opacity
        CarriedSource {
            anchors.fill: parent
            carrier: tile.row.movable && board.table ? board.table.tileCarrier : null
            item: board.table ? board.table.tile(tile.row.id) : undefined
            look: tile.row
            view: carriedView
            dragLayer: overlay
        }
        // Who laid the tile in the play shown.
        Rectangle {
            objectName: "seatDot"
            visible: tile.row.dotted
            readonly property real side: Math.max(tile.row.size * 0.28, 9)
            x: parent.width - width - tile.row.size * 0.06
            y: tile.row.size * 0.06
            width: side
            height: side
            radius: side / 2
            color: tile.row.dot
            border.color: Qt.rgba(0, 0, 0, 0.45)
            border.width: 1
        }
        Reach {
            anchors.fill: parent
            key: "tile-" + tile.row.id
            label: tile.row.spoken
            taps: false
            onActivated: board.table.click(tile.row.id, false)
            onActiveFocusChanged: if (activeFocus) board.reveal(tile)
        }
        TapHandler {
            onTapped: (point) => board.table.click(tile.row.id, (point.modifiers & Qt.ShiftModifier) !== 0)
        }
        // The joker's explanation and who laid the tile.
        HoverHandler { id: pointer }
        Tip {
            visible: pointer.hovered && tile.row.tipped
            look: tile.row.tooltip
            describes: false
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.rem * 0.75
        color: board.table ? board.table.felt : "transparent"
        border.color: "#1f130a"
        border.width: 1
    }

    Column {
        id: content
        x: board.pad
        y: board.pad
        spacing: Theme.rem * 0.75

        // The game of the match that ended last: each seat's gain, rack and points.
        Rectangle {
            id: summary
            objectName: "summary"
            visible: board.table !== null && board.table.summaryTitle !== ""
            width: Math.min(560, frame.width)
            height: visible ? summaryColumn.implicitHeight + 32 : 0
            radius: Theme.rem * 0.5
            color: Qt.rgba(0x3a / 255, 0x2a / 255, 0x1c / 255, 0.85)
            border.color: Qt.rgba(0, 0, 0, 0.3)
            border.width: 1
            Column {
                id: summaryColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8
                Text {
                    text: board.table ? board.table.summaryTitle : ""
                    textFormat: Text.PlainText
                    color: "#f4f1ea"
                    font.weight: Font.DemiBold
                    font.pixelSize: Theme.rem
                    bottomPadding: Theme.rem * 0.25
                }
                Row {
                    spacing: Theme.rem
                    readonly property var heads: board.table ? board.table.summaryHeads : []
                    Text {
                        width: summaryColumn.width - 3 * (110 + Theme.rem)
                        text: parent.heads.length > 0 ? parent.heads[0] : ""
                        textFormat: Text.PlainText
                        color: Qt.rgba(0.96, 0.95, 0.92, 0.7)
                        font.pixelSize: Theme.rem * 0.75
                    }
                    Repeater {
                        model: 3
                        delegate: Text {
                            required property int index
                            width: 110
                            horizontalAlignment: Text.AlignRight
                            text: parent.heads.length > index + 1 ? parent.heads[index + 1] : ""
                            textFormat: Text.PlainText
                            color: Qt.rgba(0.96, 0.95, 0.92, 0.7)
                            font.pixelSize: Theme.rem * 0.75
                        }
                    }
                }
                Repeater {
                    model: board.table ? board.table.summaryRows : null
                    delegate: Row {
                        id: seatRow
                        required property var row
                        spacing: Theme.rem
                        readonly property color ink: row.won ? "#f0a13a" : "#f4f1ea"
                        Text {
                            width: summaryColumn.width - 3 * (110 + Theme.rem)
                            elide: Text.ElideRight
                            text: seatRow.row.name
                            textFormat: Text.PlainText
                            color: seatRow.ink
                            font.weight: seatRow.row.won ? Font.DemiBold : Font.Normal
                            font.pixelSize: Theme.rem * 0.875
                        }
                        Repeater {
                            model: [seatRow.row.gain, seatRow.row.rack, seatRow.row.points]
                            delegate: Text {
                                required property var modelData
                                width: 110
                                horizontalAlignment: Text.AlignRight
                                text: modelData
                                textFormat: Text.PlainText
                                color: seatRow.ink
                                font.weight: seatRow.row.won ? Font.DemiBold : Font.Normal
                                font.pixelSize: Theme.rem * 0.875
                            }
                        }
                    }
                }
            }
        }

        // The zoom frame: the table, scaled and scrolled by the table's zoom.
        Item {
            id: frame
            objectName: "frame"
            width: board.table ? board.table.frameWidth : 0
            height: board.table ? board.table.frameHeight : 0
            clip: true
            function report() {
                if (!board.table) return
                const p = frame.mapToItem(null, 0, 0)
                board.table.frame_at(p.x, p.y, frame.width, frame.height)
            }
            onWidthChanged: report()
            onHeightChanged: report()
            onXChanged: report()
            onYChanged: report()
            Component.onCompleted: report()

            Text {
                anchors.centerIn: parent
                visible: text !== ""
                text: board.table ? board.table.emptyText : ""
                textFormat: Text.PlainText
                color: "#f4f1ea"
                opacity: 0.7
                font.pixelSize: Theme.rem
            }

            // The wheel pans, Control with the wheel zooms; a pinch zooms about its
            // centre; a drag on empty felt pans a zoomed table.
            WheelHandler {
                onWheel: (event) => board.table.wheel(event.angleDelta.x, event.angleDelta.y,
                                                      (event.modifiers & Qt.ControlModifier) !== 0, point.position.x,
                                                      point.position.y)
            }
            PinchHandler {
                target: null
                property real last: 1
                onActiveChanged: last = 1
                onActiveScaleChanged: {
                    board.table.pinch(activeScale / last, centroid.position.x, centroid.position.y)
                    last = activeScale
                }
            }
            DragHandler {
                id: panning
                target: null
                enabled: board.table !== null && board.table.zoomScale > 1
                property point last
                property bool onFelt: false
                onActiveChanged: {
                    last = centroid.position
                    onFelt = active && board.table.felt_at(centroid.position.x, centroid.position.y)
                }
                onCentroidChanged: if (active && onFelt) {
                    board.table.pan(centroid.position.x - last.x, centroid.position.y - last.y)
                    last = centroid.position
                }
            }

            Item {
                id: felt
                objectName: "felt"
                x: board.table ? -board.table.zoomX : 0
                y: board.table ? -board.table.zoomY : 0

                // Empty cells take a tile (a new set there, or the front of the set to
                // their right) and a whole set.
                Repeater {
                    model: board.table ? board.table.emptyCells : null
                    delegate: Item {
                        id: cell
                        required property var row
                        objectName: "cell-" + row.place
                        x: row.x
                        y: row.y
                        width: row.width
                        height: row.height
                        DragLanding {
                            id: forTile
                            objectName: "forTile"
                            anchors.fill: parent
                            landing: board.table ? board.table.tileLanding : null
                            place: cell.row.place
                            fills: false
                        }
                        DragLanding {
                            id: forSet
                            objectName: "forSet"
                            anchors.fill: parent
                            landing: board.table ? board.table.setLanding : null
                            place: cell.row.place
                            fills: false
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: parent.width * 0.04
                            radius: 3
                            readonly property bool lit: forTile.lit || forSet.lit || cell.row.hover
                            color: lit ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
                            border.color: Qt.rgba(0.96, 0.95, 0.92, 0.12)
                            border.width: 1
                            // Joining the set to the right: its edge shows.
                            Rectangle {
                                visible: parent.lit && cell.row.joins
                                anchors.right: parent.right
                                width: 4
                                height: parent.height
                                color: "white"
                            }
                        }
                    }
                }

                // Each set: its insertion places, a strip to carry it by, and the badge
                // of a set the check refused.
                Repeater {
                    model: board.table ? board.table.tableSets : null
                    delegate: Item {
                        id: set
                        required property var row
                        objectName: "set-" + row.set
                        x: row.x
                        y: row.y
                        width: row.width
                        height: row.height
                        Rectangle {
                            objectName: "wrong"
                            visible: set.row.wrong
                            anchors.fill: parent
                            radius: (board.table ? board.table.tileSize : 0) * 0.2
                            color: "transparent"
                            border.color: "#e2583f"
                            border.width: 2
                            // The badge sticks out of the top-right corner.
                            Rectangle {
                                readonly property real b: (board.table ? board.table.tileSize : 0) * 0.44
                                x: parent.width - width + 0.4 * b
                                // Inside the frame on the first row, which would cut it.
                                y: Math.max(-0.4 * b, -set.y)
                                width: b
                                height: b
                                radius: b / 2
                                color: "#e2583f"
                                border.color: "white"
                                border.width: 1
                                Text {
                                    anchors.centerIn: parent
                                    text: "!"
                                    textFormat: Text.PlainText
                                    color: "white"
                                    font.bold: true
                                    font.pixelSize: Math.max(1, parent.b * 0.72)
                                }
                            }
                        }
                        Repeater {
                            model: set.row.places
                            delegate: DragLanding {
                                id: spot
                                required property var modelData
                                objectName: "place-" + modelData.place
                                x: modelData.left
                                width: modelData.width
                                height: set.height
                                landing: board.table ? board.table.tileLanding : null
                                place: modelData.place
                                fills: false
                                // The keys lay the marked tiles here, as a drop does.
                                Reach {
                                    anchors.fill: parent
                                    // The ring stays inside the frame on the first row.
                                    anchors.margins: 3
                                    visible: board.table !== null && board.table.layable
                                    key: visible ? "lay-" + spot.modelData.place : ""
                                    label: spot.modelData.label
                                    taps: false
                                    onActivated: board.table.lay_marked(spot.modelData.place)
                                }
                                Rectangle {
                                    readonly property real s: board.table ? board.table.tileSize : 0
                                    visible: spot.lit
                                    x: spot.modelData.marker - spot.modelData.left - width / 2
                                    y: s * 0.1
                                    width: Math.max(3, s * 0.06)
                                    height: parent.height - 2 * y
                                    radius: width / 2
                                    color: Qt.rgba(1, 1, 1, 0.9)
                                }
                            }
                        }
                        CarriedSource {
                            objectName: "handle-" + set.row.set
                            y: parent.height * 0.88
                            width: parent.width
                            height: parent.height * 0.12
                            carrier: set.row.movable && board.table ? board.table.setCarrier : null
                            item: board.table ? board.table.carried_set(set.row.set) : undefined
                            look: ({ faces: set.row.faces, pitch: board.table ? board.table.tileSize * 1.1 : 0,
                                     rise: set.height * 0.88 })
                            view: handleView
                            dragLayer: overlay
                        }
                    }
                }

                Repeater {
                    model: board.table ? board.table.tableTiles : null
                    delegate: TileItem {}
                }
            }

            // The keys' way to lay the marked tiles: a new set of them, as a drop on
            // empty felt makes. It lies over the frame's corner, so nothing moves.
            Reach {
                id: newSet
                objectName: "new-set"
                visible: board.table !== null && board.table.layable
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6
                width: newSetText.implicitWidth + 20
                height: newSetText.implicitHeight + 10
                z: 5
                key: visible ? "new-set" : ""
                label: board.table ? board.table.newSetLabel : ""
                onActivated: board.table.lay_marked("new")
                HoverHandler { id: overNew; cursorShape: Qt.PointingHandCursor }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: overNew.hovered ? Qt.rgba(0.96, 0.95, 0.92, 0.28) : Qt.rgba(0.96, 0.95, 0.92, 0.18)
                    border.color: Qt.rgba(0.96, 0.95, 0.92, 0.6)
                    border.width: 1
                }
                Text {
                    id: newSetText
                    anchors.centerIn: parent
                    text: newSet.label
                    textFormat: Text.PlainText
                    color: "#f4f1ea"
                    font.pixelSize: Theme.rem * 0.875
                }
            }
        }

        Row {
            visible: board.table !== null && board.table.hasRack
            spacing: Theme.rem * 0.5
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: board.table ? board.table.rackCaption : ""
                textFormat: Text.PlainText
                color: "#f4f1ea"
                font.pixelSize: Theme.rem * 0.875
            }
            Repeater {
                model: board.table ? board.table.sortButtons : null
                delegate: Button {
                    required property var row
                    elementId: row.name
                    objectName: row.name
                    text: row.label
                    size: "small"
                    highlighted: row.selected
                    onClicked: board.table.act_on(row.name)
                }
            }
        }

        Rectangle {
            objectName: "rack"
            visible: board.table !== null && board.table.hasRack
            width: board.table ? board.table.rackWidth : 0
            height: board.table ? board.table.rackHeight : 0
            radius: Theme.rem * 0.375
            color: "#3a2a1c"
            Repeater {
                model: board.table ? board.table.rackCells : null
                delegate: DragLanding {
                    required property var row
                    objectName: "rack-" + row.place
                    x: row.x
                    y: row.y
                    width: board.table ? board.table.rackCellWidth : 0
                    height: board.table ? board.table.rackCellHeight : 0
                    landing: board.table ? board.table.tileLanding : null
                    place: row.place
                    radius: 3
                }
            }
            Repeater {
                model: board.table ? board.table.rackTiles : null
                delegate: TileItem {}
            }
        }
    }

    // A set's strip; under the pointer it carries the set's faces above it.
    Component {
        id: handleView
        Item {
            id: handle
            property var look
            readonly property var l: look ? look : ({ faces: [], pitch: 0, rise: 0 })
            readonly property bool carried: parent !== null && parent.objectName === "dragProxy"
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(0.96, 0.95, 0.92, 0.35)
            }
            Rectangle {
                visible: handle.carried
                y: -handle.l.rise
                width: handle.l.pitch * (handle.l.faces ? handle.l.faces.length : 0)
                height: handle.l.rise
                radius: 4
                color: Qt.rgba(0, 0, 0, 0.3)
                Repeater {
                    model: handle.carried ? handle.l.faces : []
                    delegate: Loader {
                        required property var modelData
                        required property int index
                        x: index * handle.l.pitch + modelData.size * 0.05
                        y: modelData.size * 0.1
                        width: modelData.size
                        height: modelData.size * 1.36
                        sourceComponent: faceView
                        onLoaded: item.look = modelData
                    }
                }
            }
        }
    }

    DragLayer { id: overlay; anchors.fill: parent }
    DragFollow { follower: board.table ? board.table.tileFollower : null; dragLayer: overlay; item: frame }
    DragFollow { follower: board.table ? board.table.setFollower : null; dragLayer: overlay; item: frame }
    GlideFrames { target: board.table }
}
