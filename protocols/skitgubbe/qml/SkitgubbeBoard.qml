import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards
import Morvane.Games.Skitgubbe

// The Palace table: one felt panel with three bands, the other players with their
// table cards, the stock, the pile and the pile that last left in the middle, and the
// viewer's label, hand and three table cards at the bottom. Everything shown comes
// from the table; this file lays it out and forwards clicks, drags and presses.
Item {
    id: root
    property SkitgubbeTable table: null
    readonly property real rem: Theme.rem
    readonly property real s: table ? table.cardWidth : 0
    implicitWidth: panel.width
    implicitHeight: panel.height
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // Whether a press at (x, y) of the panel lies on one of the viewer's cards.
    function onCard(x, y) {
        const lists = [ownCards, ownCells]
        for (const r of lists) {
            for (let i = 0; i < r.count; ++i) {
                const it = r.itemAt(i)
                if (!it) continue
                const p = it.mapFromItem(panel, x, y)
                if (it.contains(p)) return true
            }
        }
        return false
    }

    // A card of the viewer's hand; in the drag layer it draws the carried look instead.
    Component {
        id: handCardView
        HandFace { table: root.table }
    }

    // The face-up card of one of the viewer's cells, drawn like a hand card.
    Component {
        id: upCardView
        Item {
            id: up
            property var look
            readonly property bool proxy: parent !== null && parent.objectName === "dragProxy"
            width: look ? look.placed.picture.width : 0
            height: look ? look.placed.picture.height : 0
            Loader {
                active: up.look !== undefined && up.proxy
                sourceComponent: CarriedLook { look: up.look.carried }
            }
            Loader {
                active: up.look !== undefined && !up.proxy
                sourceComponent: Styled {
                    objectName: up.look.upId
                    enabled: up.look.upClickable
                    lit: up.look.lit
                    label: up.look.spoken
                    key: up.look.upClickable ? up.look.upId : ""
                    onClicked: (point, count) => { if (root.table) root.table.clickUp(up.look.slot, count) }
                    Backed {
                        lit: up.look.lit === 2 ? 0 : up.look.lit
                        felt: root.table ? root.table.felt : "black"
                        Shown { placed: up.look.placed }
                    }
                }
            }
        }
    }

    // One of the viewer's three table-card places.
    component OwnCell: Item {
        id: cell
        property var look: ({})
        width: look.width || 0
        height: look.height || 0
        CardView { visible: cell.look.empty === true; picture: cell.look.outline }
        Styled {
            objectName: cell.look.downId || ""
            visible: cell.look.down === true
            enabled: cell.look.downClickable === true
            lit: cell.look.downChosen ? 2 : (cell.look.downClickable ? 1 : 0)
            label: cell.look.downLabel || ""
            key: cell.look.downClickable ? cell.look.downId : ""
            onClicked: (point, count) => { if (root.table) root.table.clickDown(cell.look.slot, count) }
            CardView { picture: cell.look.back }
        }
        CarriedSource {
            visible: cell.look.up === true
            y: cell.look.up ? cell.look.placed.y : 0
            width: cell.look.up ? cell.look.placed.picture.width : 0
            height: cell.look.up ? cell.look.placed.picture.height : 0
            carrier: cell.look.draggable && root.table ? root.table.carrier : null
            item: cell.look.card
            look: cell.look
            view: upCardView
            dragLayer: carriedLayer
        }
    }

    // Another seat's small table-card place: no input.
    component OtherCell: Item {
        id: small
        property var look: ({})
        width: look.width || 0
        height: look.height || 0
        CardView { visible: small.look.empty === true; picture: small.look.outline; shade: 0 }
        CardView { visible: small.look.down === true; picture: small.look.back }
        Shown {
            visible: small.look.up === true
            y: small.look.up ? small.look.placed.y : 0
            placed: small.look.placed
            Accessible.role: Accessible.StaticText
            Accessible.name: small.look.spoken || ""
        }
    }

    Rectangle {
        id: panel
        objectName: "felt"
        width: root.table ? root.table.panelWidth : 0
        height: bands.implicitHeight + 2 * root.rem
        radius: 0.75 * root.rem
        color: root.table ? root.table.felt : "transparent"
        border.width: 1
        border.color: root.table ? root.table.edge : "transparent"

        // A press on the felt drops the lifted cards and the chosen table card. Only a
        // pointer shortcut, so it stays off the accessibility tree.
        MouseArea {
            id: feltPress
            // Under an open menu the press is the menu's.
            containmentMask: Uncovered { item: feltPress }
            anchors.fill: parent
            Accessible.ignored: true
            acceptedButtons: Qt.LeftButton
            onPressed: (mouse) => {
                mouse.accepted = false
                if (root.table && !root.onCard(mouse.x, mouse.y)) root.table.pressFelt()
            }
        }

        ColumnLayout {
            id: bands
            x: root.rem
            y: root.rem
            width: panel.width - 2 * root.rem
            spacing: 0.75 * root.rem

            // The other players, after the viewer's seat: spread with equal room around
            // each while they fit on one line, wrapped otherwise.
            Item {
                id: othersBand
                Layout.fillWidth: true
                implicitHeight: flow.height
                readonly property real gap: 0.5 * root.rem
                readonly property real content: {
                    let sum = 0
                    for (let i = 0; i < otherSeats.count; ++i) {
                        const it = otherSeats.itemAt(i)
                        if (it) sum += it.width
                    }
                    return sum
                }
                readonly property bool oneLine: content + gap * Math.max(0, otherSeats.count - 1) <= width
                readonly property real around: oneLine && otherSeats.count > 0 ? (width - content) / otherSeats.count : gap
                Flow {
                    id: flow
                    x: othersBand.oneLine ? othersBand.around / 2 : 0
                    width: othersBand.width - x
                    spacing: othersBand.around
                    Repeater {
                        id: otherSeats
                        model: root.table ? root.table.others : []
                        ColumnLayout {
                            objectName: "other-" + modelData.seat
                            spacing: 4
                            Beside {
                                Layout.alignment: Qt.AlignHCenter
                                count: modelData.count
                                design: root.table ? root.table.back : 0
                                cardWidth: root.s
                                SeatLabel { look: modelData.label }
                            }
                            Row {
                                Layout.alignment: Qt.AlignHCenter
                                spacing: 0.054 * root.s
                                Repeater {
                                    model: modelData.cells
                                    OtherCell { look: modelData }
                                }
                            }
                        }
                    }
                }
            }

            // The stock, the pile, the pile that last left.
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.5 * root.rem
                ColumnLayout {
                    Layout.alignment: Qt.AlignVCenter
                    Layout.minimumWidth: 1.4 * root.s
                    spacing: 0.25 * root.rem
                    Text {
                        textFormat: Text.PlainText
                        text: root.table ? root.table.stockCaption : ""
                        font.pixelSize: 0.75 * root.rem
                        color: root.table ? root.table.ink : "white"
                    }
                    Hidden {
                        objectName: "stock"
                        count: root.table ? root.table.stock : 0
                        design: root.table ? root.table.back : 0
                        cardWidth: root.s
                    }
                }
                Item { Layout.fillWidth: true }
                Item {
                    id: landing
                    objectName: "landing"
                    Layout.alignment: Qt.AlignVCenter
                    readonly property var look: root.table ? root.table.pile : ({})
                    implicitWidth: Math.max(pileBox.width, pileCaption.implicitWidth)
                    implicitHeight: pileColumn.implicitHeight
                    ColumnLayout {
                        id: pileColumn
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 0.25 * root.rem
                        Item {
                            id: pileBox
                            objectName: "pile"
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: landing.look.width || 0
                            implicitHeight: landing.look.height || 0
                            width: implicitWidth
                            height: implicitHeight
                            CardView { visible: landing.look.empty === true; picture: landing.look.outline; shade: 0 }
                            Trick {
                                visible: landing.look.empty === false
                                look: landing.look.look || ({ width: 0, height: 0, cards: [] })
                            }
                        }
                        RowLayout {
                            id: pileCaption
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 0.25 * root.rem
                            Text {
                                textFormat: Text.PlainText
                                text: landing.look.caption || ""
                                font.pixelSize: 0.75 * root.rem
                                color: root.table ? root.table.ink : "white"
                            }
                            Loader {
                                active: landing.look.hasBy === true
                                visible: active
                                sourceComponent: SeatDot { look: landing.look.byMark }
                            }
                            Text {
                                visible: landing.look.hasBy === true
                                Layout.maximumWidth: 8 * root.rem
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                text: landing.look.byName || ""
                                font.pixelSize: 0.75 * root.rem
                                color: root.table ? root.table.ink : "white"
                            }
                        }
                    }
                    DragLanding {
                        anchors.fill: parent
                        landing: root.table ? root.table.landing : null
                        place: 0
                        radius: 0.5 * root.rem
                    }
                }
                Item { Layout.fillWidth: true }
                Item {
                    Layout.alignment: Qt.AlignVCenter
                    Layout.minimumWidth: root.s * 0.5 * 4.4
                    implicitWidth: lastPile.visible ? lastPile.implicitWidth : 0
                    implicitHeight: lastPile.visible ? lastPile.implicitHeight : 0
                    TakenCards {
                        id: lastPile
                        objectName: "lastPile"
                        anchors.right: parent.right
                        visible: root.table !== null && root.table.hasLast
                        look: root.table && root.table.hasLast ? root.table.last : ({ text: "", colour: "white", cardWidth: 0, cards: [] })
                    }
                }
            }

            // The viewer: label, hand, table cards.
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 0.5 * root.rem
                SeatLabel {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: bands.width
                    visible: root.table !== null && root.table.seated
                    look: root.table ? root.table.ownLabel : undefined
                }
                // The hand; a viewer who lost sees how many cards are left under it.
                ColumnLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0.25 * root.rem
                    Item {
                        objectName: "hand"
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: root.table ? root.table.hand.width : 0
                        implicitHeight: root.table ? root.table.hand.height : 0
                        Repeater {
                            id: ownCards
                            model: root.table ? root.table.handModel : null
                            CarriedSource {
                                objectName: "card-" + model.row.index
                                x: model.row.placed.x
                                y: model.row.placed.y
                                width: model.row.placed.picture.width
                                height: model.row.placed.picture.height
                                carrier: model.row.draggable && root.table ? root.table.carrier : null
                                item: model.row.card
                                look: model.row
                                view: handCardView
                                dragLayer: carriedLayer
                            }
                        }
                    }
                    Text {
                        objectName: "left"
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.table !== null && root.table.lost
                        textFormat: Text.PlainText
                        text: root.table && Cards.revision >= 0 ? Cards.cardsLeft(root.table.left) : ""
                        font.pixelSize: 0.75 * root.rem
                        color: root.table ? root.table.ink : "white"
                    }
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.table !== null && root.table.seated
                    spacing: 0.12 * 0.72 * root.s
                    Repeater {
                        id: ownCells
                        model: root.table ? root.table.cellModel : null
                        OwnCell {
                            required property var row
                            look: row
                        }
                    }
                }
            }
        }
    }

    DragLayer { id: carriedLayer; anchors.fill: parent }
}
