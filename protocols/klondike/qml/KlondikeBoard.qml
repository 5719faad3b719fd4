import QtQuick
import Morvane.Kit
import Morvane.Cards
import Morvane.Games.Klondike

// The Klondike table: the felt, the stock, waste and foundations in the top row, the
// seven columns under them, the cards in the air above everything, and the layer a
// carried run follows the pointer in. Where each card lies, how it is lit and what a
// click or a drop means all come from the table; this file lays them out and forwards
// clicks, drags and where the card area lies in the window.
Item {
    id: root
    property KlondikeTable table: null
    readonly property real cardWidth: table ? table.cardWidth : 0
    implicitWidth: table && table.shown ? table.boardWidth : 0
    implicitHeight: table && table.shown ? table.boardHeight : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // The drop arithmetic needs the card area's top-left in the window.
    function report() {
        if (!root.table) return
        const p = area.mapToItem(null, 0, 0)
        root.table.setOrigin(p.x, p.y)
    }
    onXChanged: report()
    onYChanged: report()
    onWidthChanged: report()
    onHeightChanged: report()
    onTableChanged: report()
    Component.onCompleted: report()

    function picture(look, w) {
        if (look.kind === 0) return Cards.face(look.suit, look.rank, w)
        if (look.kind === 1) return Cards.back(look.design, w)
        return Cards.slot(look.label, w)
    }

    // A card at rest; in the drag layer the whole run it carries, fanned down.
    Component {
        id: cardView
        Item {
            id: face
            property var look
            readonly property bool carried: parent !== null && parent.objectName === "dragProxy"
            readonly property real w: look ? look.width : 0
            Repeater {
                model: face.carried && face.look ? face.look.run : []
                delegate: CardView {
                    required property var modelData
                    required property int index
                    y: index * face.look.step
                    picture: Cards.face(modelData.suit, modelData.rank, face.w)
                    shade: 2
                }
            }
            Backed {
                visible: !face.carried && face.look !== undefined
                lit: face.look ? face.look.lit : 0
                felt: root.table ? root.table.felt : "transparent"
                CardView {
                    picture: face.look ? root.picture(face.look, face.w) : Cards.slot("", 0)
                    shade: face.look && face.look.kind === 2 ? 0 : 1
                }
            }
            Rectangle {
                objectName: "litBorder"
                visible: !face.carried && face.look !== undefined && face.look.border
                anchors.fill: parent
                radius: face.w * 0.08
                color: "transparent"
                border.width: 2
                border.color: "#F0A13A"
            }
        }
    }

    Box {
        objectName: "felt"
        anchors.fill: parent
        radius: 12
        color: root.table ? root.table.felt : "transparent"
        borderColor: root.table ? root.table.rim : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    // A run let go anywhere but on a pile goes back.
    DragLanding {
        anchors.fill: parent
        landing: root.table ? root.table.anywhere : null
        place: 0
        fills: false
    }

    Item {
        id: area
        objectName: "cardArea"
        x: 16
        y: 16
        width: root.width - 32
        height: root.height - 32

        // The piles that take drops, under the cards: amber while a run they take
        // hovers, red while one they refuse does.
        Repeater {
            model: root.table ? root.table.zones : null
            delegate: DragLanding {
                id: zone
                required property var row
                objectName: "zone-" + row.pile
                x: row.x
                y: row.y
                width: row.width
                height: row.height
                landing: root.table ? root.table.landing : null
                place: row.pile
                fills: false
                radius: 6
                Rectangle {
                    objectName: "dropTint"
                    anchors.fill: parent
                    radius: 6
                    visible: zone.hovering !== null && !zone.row.own
                    color: zone.row.target ? Highlight.dropFill : Qt.rgba(0xE2 / 255, 0x57 / 255, 0x3F / 255, 0.35)
                }
            }
        }

        Reach {
            id: stock
            objectName: "stock"
            readonly property var look: root.table ? root.table.stock : ({})
            width: root.cardWidth
            height: root.cardWidth * 1.4
            enabled: look.clicks === true
            key: "stock"
            label: look.hasCount ? look.count : (look.label !== undefined ? look.label : "")
            onActivated: root.table.pressStock()
            CardView {
                picture: root.table && root.table.shown ? root.picture(stock.look, root.cardWidth) : Cards.slot("", 0)
                shade: stock.look.kind === 2 ? 0 : 1
            }
            HoverHandler { cursorShape: stock.look.pointer ? Qt.PointingHandCursor : Qt.ArrowCursor }
            Rectangle {
                objectName: "passes"
                visible: stock.look.hasPasses === true
                x: 4
                y: 4
                width: passes.implicitWidth + 8
                height: passes.implicitHeight
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.6)
                Text {
                    id: passes
                    x: 4
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: "#F4F1EA"
                    text: stock.look.passes !== undefined ? stock.look.passes : ""
                }
            }
            Rectangle {
                objectName: "count"
                visible: stock.look.hasCount === true
                x: stock.width - width - 4
                y: stock.height - height - 4
                width: count.implicitWidth + 8
                height: count.implicitHeight
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.6)
                Text {
                    id: count
                    x: 4
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: "#F4F1EA"
                    text: stock.look.count !== undefined ? stock.look.count : ""
                }
            }
        }

        // Every card, back and empty place at rest, in drawing order. A carried run
        // stays in the list, unseen, so its drag goes on.
        Repeater {
            model: root.table ? root.table.cards : null
            delegate: CarriedSource {
                id: card
                required property var row
                objectName: "card-" + row.handle
                readonly property bool handle: row.handle >= 0
                x: row.x
                y: row.y
                z: row.z
                width: root.cardWidth
                height: root.cardWidth * 1.4
                opacity: row.held ? 0 : 1
                carrier: handle && root.table ? root.table.carrier : null
                item: handle && root.table ? root.table.run(row.handle) : undefined
                look: row
                view: cardView
                dragLayer: runLayer
                Reach {
                    anchors.fill: parent
                    enabled: card.handle
                    taps: false
                    key: card.handle ? "card-" + card.row.handle : ""
                    label: card.row.name
                    onActivated: root.table.press(card.row.handle, 1)
                    TapHandler {
                        enabled: card.handle
                        onTapped: root.table.press(card.row.handle, tapCount)
                    }
                }
            }
        }

        // Cards in the air, above the piles.
        Repeater {
            model: root.table ? root.table.flights : null
            delegate: CardView {
                required property var row
                x: row.left + row.cardLeft
                y: row.top
                z: 5000
                picture: root.picture(row, row.width)
                shade: 2
                narrow: row.scale
            }
        }
    }

    DragLayer { id: runLayer; anchors.fill: parent }
    Connections {
        target: runLayer
        function onCarryingChanged() { root.report() }
    }
    DragFollow {
        follower: root.table ? root.table.follower : null
        dragLayer: runLayer
        item: root.Window.contentItem
    }
    GlideFrames { target: root.table }
}
