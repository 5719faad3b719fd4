import QtQuick
import Morvane.Kit
import Morvane.Cards
import Morvane.Games.ZovivoVe

// The Spite and Malice table: one felt board with the other seats' panels on top, the
// draw pile and the four building piles in the middle, and the viewer's stock, discard
// piles and hand at the bottom. Everything shown comes from the table; this file lays
// it out and forwards clicks, drags and drops.
Item {
    id: root
    property ZovivoVeTable table: null
    readonly property real rem: Theme.rem
    readonly property real u: table ? table.unit : 0
    readonly property real g: table ? table.gap : 0
    readonly property color caption: Qt.rgba(1, 1, 1, 0.7)
    implicitWidth: board.width
    implicitHeight: board.height
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    GlideFrames { target: root.table }

    // A caption under a card or pile, centred on it even when it is the wider.
    component Caption: Item {
        property real cardWidth: 0
        property alias text: label.text
        width: cardWidth
        height: label.implicitHeight
        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: Math.max(0.2 * parent.cardWidth, 10)
            color: root.caption
        }
    }

    // One card: a face painted by the game, or the library's back or empty place, dimmed
    // on the felt, framed when the last player laid it.
    component CardFace: Item {
        id: card
        property var look
        readonly property var l: look && look.width !== undefined
                                 ? look : ({ kind: 2, card: 1, shown: -1, width: 0, lit: 0, opacity: 1, laid: false,
                                             label: "", design: 0 })
        width: l.width
        height: l.width * 1.4
        opacity: l.opacity
        Marked {
            on: card.l.laid === true
            Backed {
                lit: card.l.lit
                felt: root.table ? root.table.felt : "black"
                Item {
                    width: card.l.width
                    height: card.l.width * 1.4
                    Painted {
                        anchors.fill: parent
                        visible: card.l.kind === 0
                        painting: Face { card: card.l.card; shown: card.l.shown; width: card.l.width }
                    }
                    CardView {
                        visible: card.l.kind !== 0
                        picture: card.l.kind === 1 ? Cards.back(card.l.design, card.l.width)
                                                   : Cards.slot(card.l.label || "", card.l.width)
                        shade: card.l.kind === 2 ? 0 : 1
                    }
                }
            }
        }
    }

    // What a movable card draws, on the table and under the pointer while carried.
    Component {
        id: carriedView
        Item {
            id: held
            property var look
            readonly property bool proxy: parent !== null && parent.objectName === "dragProxy"
            CardFace {
                y: held.look && held.look.cardY ? held.look.cardY : 0
                look: held.look && held.look.card ? (held.proxy ? Object.assign({}, held.look.card, { lit: 0, laid: false, opacity: 1 })
                                                              : held.look.card)
                                                  : undefined
            }
        }
    }

    // A place of the viewer's: its top card lifts when a move starts there, a click
    // picks it or lays the picked card here, and a pile that takes drops lights while
    // a card it may take hovers over it.
    component Place: Item {
        id: place
        property var row: ({})
        readonly property real w: row.card ? row.card.width : 0
        objectName: row.name || ""

        DragLanding {
            anchors.fill: parent
            enabled: place.row.takes === true
            landing: !root.table || !place.row.takes ? null : place.row.hasTarget ? root.table.landing : root.table.taker
            place: place.row.name
            radius: 0.08 * place.w
        }
        CarriedSource {
            anchors.fill: parent
            carrier: place.row.movable && root.table ? root.table.carrier : null
            item: place.row.item
            look: place.row
            view: carriedView
            dragLayer: carriedLayer
            Reach {
                id: reach
                anchors.fill: parent
                key: place.row.name || ""
                label: place.row.spoken || ""
                checkable: true
                checked: place.row.look === 1
                // The tap handler below counts the clicks; a drag cancels it.
                taps: false
                onActivated: if (root.table) root.table.clickPlace(place.row.name)
                TapHandler { onTapped: if (root.table) root.table.clickPlace(place.row.name) }
                HoverHandler {
                    id: hover
                    cursorShape: place.row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
                Tip {
                    visible: hover.hovered && (place.row.tip || "") !== ""
                    look: ({ text: place.row.tip || "", maxWidth: 0 })
                }
            }
        }
        Rectangle {
            objectName: "highlight"
            anchors.fill: parent
            visible: place.row.look > 0
            color: "transparent"
            radius: 0.08 * place.w
            border.width: 2
            border.color: Qt.rgba(0xF0 / 255, 0xA1 / 255, 0x3A / 255, place.row.look === 1 ? 1 : 0.7)
        }
    }

    // A seat's four discard piles, every card showing, fanned down within the height.
    component Discards: Row {
        id: piles
        property var list: []
        property real cardWidth: 0
        spacing: 0.12 * cardWidth
        Repeater {
            model: piles.list
            Item {
                id: pile
                required property var modelData
                objectName: modelData.id
                width: piles.cardWidth
                height: modelData.height
                CardView { picture: Cards.slot("", piles.cardWidth); shade: 0 }
                Repeater {
                    model: pile.modelData.cards
                    CardFace { required property var modelData; y: modelData.y; look: modelData }
                }
                HoverHandler { id: tipHover }
                Tip {
                    visible: tipHover.hovered && pile.modelData.tip !== ""
                    look: ({ text: pile.modelData.tip, maxWidth: 0 })
                }
            }
        }
    }

    // Another seat: name and counts over its stock and discard piles.
    component SeatPanel: Rectangle {
        id: panel
        property var row: ({})
        readonly property real w: row.width || 0
        objectName: "seat-" + row.seat
        width: content.width + 2 * 0.12 * w
        height: content.height + 2 * 0.12 * w
        radius: 0.5 * root.rem
        color: "transparent"
        border.width: 1
        border.color: row.toMove ? "#F0A13A" : Qt.rgba(1, 1, 1, 0.12)
        Accessible.role: Accessible.Grouping
        Accessible.name: (row.name || "") + " · " + (row.detail || "")
        Column {
            id: content
            x: 0.12 * panel.w
            y: 0.12 * panel.w
            spacing: 0.25 * root.rem
            Row {
                spacing: 0.5 * root.rem
                SeatDot { look: panel.row.mark; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "name"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 3.2 * panel.w)
                    textFormat: Text.PlainText  // names come from the server
                    text: panel.row.name || ""
                    elide: Text.ElideRight
                    font.pixelSize: Math.max(0.3 * panel.w, 11)
                    font.weight: panel.row.toMove ? Font.Bold : Font.Normal
                    color: Qt.rgba(1, 1, 1, panel.row.toMove ? 1 : 0.75)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: panel.row.detail || ""
                    font.pixelSize: Math.max(0.3 * panel.w, 11)
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
                WonBadge { visible: panel.row.won === true; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                spacing: 2 * 0.12 * panel.w
                Column {
                    spacing: 0.25 * root.rem
                    CardFace { look: panel.row.stock.card }
                    Caption { cardWidth: panel.w; text: panel.row.stock.caption }
                }
                Discards { list: panel.row.discards; cardWidth: panel.w }
            }
        }
    }

    Box {
        id: board
        objectName: "felt"
        width: root.table ? root.table.boardWidth : 0
        height: rows.height + 2 * root.rem
        radius: 0.75 * root.rem
        color: root.table ? root.table.felt : "transparent"
        borderColor: root.table ? root.table.edge : "transparent"
        borderWidth: 1
        shadows: "large"

        Column {
            id: rows
            x: root.rem
            y: root.rem
            width: board.width - 2 * root.rem
            spacing: 2 * root.g

            Flow {
                objectName: "seats"
                width: rows.width
                spacing: root.g
                leftPadding: Math.max(0, (width - childrenRect.width) / 2)
                Repeater {
                    model: root.table ? root.table.seats : null
                    SeatPanel { row: model.row }
                }
            }

            Row {
                objectName: "middle"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3 * root.g
                Column {
                    objectName: "drawPile"
                    spacing: 0.25 * root.rem
                    CardFace { look: root.table ? root.table.drawPile.card : undefined }
                    Caption { cardWidth: root.u; text: root.table ? root.table.drawPile.caption : "" }
                }
                Row {
                    spacing: root.g
                    Repeater {
                        model: root.table ? root.table.piles : null
                        Column {
                            required property var row
                            spacing: 0.25 * root.rem
                            Place { row: parent.row; width: root.u; height: root.u * 1.4 }
                            Caption { cardWidth: root.u; text: parent.row.caption }
                        }
                    }
                }
            }

            Row {
                objectName: "own"
                visible: root.table !== null && root.table.seated
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3 * root.g
                Column {
                    spacing: 0.25 * root.rem
                    Item {
                        width: root.u
                        height: root.u * 1.4
                        CardFace {
                            visible: root.table !== null && root.table.stock.name === ""
                            look: root.table ? root.table.stock.card : undefined
                        }
                        Place {
                            anchors.fill: parent
                            visible: root.table !== null && root.table.stock.name !== ""
                            row: root.table ? root.table.stock : ({})
                        }
                    }
                    Caption { cardWidth: root.u; text: root.table ? root.table.stock.caption : "" }
                }
                Row {
                    spacing: root.g
                    Repeater {
                        model: root.table ? root.table.discards : null
                        Place {
                            id: pile
                            row: model.row
                            width: root.u
                            height: row.height
                            CardView { z: -1; picture: Cards.slot("", root.u); shade: 0 }
                            Repeater {
                                model: pile.row.cards
                                CardFace {
                                    required property var modelData
                                    required property int index
                                    z: -1
                                    visible: index < pile.row.count - 1
                                    y: modelData.y
                                    look: modelData
                                }
                            }
                        }
                    }
                }
                Item {
                    objectName: "hand"
                    width: Math.max(root.table ? root.table.handWidth : 0, handRow.width)
                    height: root.u * 1.4 * 1.15
                    Row {
                        id: handRow
                        y: 0.15 * 1.4 * root.u
                        spacing: root.g
                        Repeater {
                            model: root.table ? root.table.hand : null
                            Place {
                                row: model.row
                                width: root.u
                                height: root.u * 1.4
                                y: row.lifted ? -0.12 * 1.4 * root.u : 0
                            }
                        }
                    }
                }
            }
        }
    }

    DragLayer { id: carriedLayer; anchors.fill: parent }
}
