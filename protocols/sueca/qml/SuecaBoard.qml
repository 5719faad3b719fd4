import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards
import Morvane.Games.Sueca

// The Sueca table: one felt panel with three rows, the score column, the partner and
// the last trick on top, the side seats and the trick in the middle, the viewer's seat
// and hand at the bottom. Everything shown comes from the table; this file lays it out
// and forwards clicks, drags and presses on the felt.
Item {
    id: root
    property SuecaTable table: null
    readonly property real rem: Theme.rem
    readonly property real c: table ? table.cardWidth : 0
    implicitWidth: panel.width
    implicitHeight: panel.height
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    GlideFrames { target: root.table }

    // Whether a press at (x, y) of the panel lies on one of the clickable cards.
    function onCard(x, y) {
        const rows = [ownCards, topSeat.deadCards, leftSeat.deadCards, rightSeat.deadCards]
        for (const r of rows) {
            if (!r) continue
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

    // Another seat: its label over face-down cards, or the dead hand face up.
    component OtherSeat: Item {
        id: seat
        property var info: ({})
        readonly property alias deadCards: deadRepeater
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        width: implicitWidth
        height: implicitHeight
        ColumnLayout {
            id: column
            spacing: root.rem * 0.25
            SeatLabel {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: seat.info.room !== undefined ? Math.max(0, seat.info.room) : 200
                look: seat.info.label
            }
            Hidden {
                Layout.alignment: Qt.AlignHCenter
                visible: !seat.info.dead
                count: seat.info.count !== undefined ? seat.info.count : 0
                design: root.table ? root.table.back : 0
                vertical: seat.info.vertical === true
                cardWidth: root.c
            }
            Item {
                Layout.alignment: Qt.AlignHCenter
                visible: seat.info.dead === true
                implicitWidth: seat.info.dead ? seat.info.hand.width : 0
                implicitHeight: seat.info.dead ? seat.info.hand.height : 0
                Repeater {
                    id: deadRepeater
                    model: seat.info.dead && root.table ? root.table.deadModel : null
                    Styled {
                        id: deadCard
                        objectName: "dead-" + model.row.index
                        x: model.row.placed.x
                        y: model.row.placed.y
                        lit: model.row.lit
                        label: model.row.spoken
                        onClicked: (point, count) => { if (root.table) root.table.clickDead(model.row.index, count) }
                        Backed {
                            lit: model.row.lit
                            felt: root.table ? root.table.felt : "black"
                            Shown { placed: model.row.placed }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "felt"
        width: root.table ? root.table.panelWidth : 0
        height: rows.implicitHeight + 2 * root.rem
        radius: 0.75 * root.rem
        color: root.table ? root.table.felt : "transparent"
        border.width: 1
        border.color: root.table ? root.table.edge : "transparent"

        // A press on the felt itself puts a finished trick away and lowers the card. Only
        // a pointer shortcut: the next-trick button, Space and Enter, and the cards' own
        // buttons do the same, so it stays off the accessibility tree.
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
            id: rows
            x: root.rem
            y: root.rem
            width: panel.width - 2 * root.rem
            spacing: 8

            // Score column, partner, last trick.
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                ColumnLayout {
                    Layout.preferredWidth: root.table ? root.table.sideWidth : 0
                    Layout.alignment: Qt.AlignTop
                    spacing: 8
                    TrumpSign { look: root.table ? root.table.trump : undefined; visible: root.table !== null }
                    Item {
                        id: sheet
                        objectName: "scoreSheet"
                        readonly property var look: root.table ? root.table.sheet : ({})
                        implicitWidth: look.width || 0
                        implicitHeight: look.height || 0
                        Accessible.role: Accessible.StaticText
                        Accessible.name: (look.us || "") + " · " + (look.them || "")
                        Repeater {
                            model: [[sheet.look.them, 6], [sheet.look.us, 42]]
                            Text {
                                x: 0
                                y: modelData[1] - 8
                                height: 16
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.PlainText
                                text: modelData[0] || ""
                                font.pixelSize: 0.75 * root.rem
                                color: root.table ? root.table.ink : "white"
                            }
                        }
                        Repeater {
                            model: sheet.look.marks || []
                            Rectangle {
                                x: modelData.x
                                y: modelData.y
                                width: modelData.w
                                height: modelData.h
                                radius: modelData.round ? width / 2 : 0
                                color: root.table ? root.table.ink : "white"
                            }
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                OtherSeat { id: topSeat; objectName: "seat-top"; info: root.table ? root.table.top : ({}); Layout.alignment: Qt.AlignTop }
                Item { Layout.fillWidth: true }
                Item {
                    Layout.preferredWidth: root.table ? root.table.sideWidth : 0
                    Layout.alignment: Qt.AlignTop
                    implicitHeight: last.visible ? last.implicitHeight : 0
                    TakenCards {
                        id: last
                        anchors.right: parent.right
                        visible: root.table !== null && root.table.hasLast
                        look: root.table && root.table.hasLast ? root.table.last : ({ text: "", colour: "white", cardWidth: 0, cards: [] })
                    }
                }
            }

            // The side seats and the trick; a card dropped anywhere here is played.
            Item {
                id: middle
                objectName: "middleRow"
                Layout.fillWidth: true
                implicitHeight: Math.max(trick.height, leftSeat.height, rightSeat.height)
                DragLanding {
                    anchors.fill: parent
                    landing: root.table ? root.table.middle : null
                    place: 0
                    fills: false
                }
                OtherSeat { id: leftSeat; objectName: "seat-left"; info: root.table ? root.table.left : ({}); anchors.verticalCenter: parent.verticalCenter; x: 0 }
                Item {
                    id: trickBox
                    objectName: "trickBox"
                    anchors.centerIn: parent
                    width: trick.width
                    height: trick.height
                    Trick { id: trick; look: root.table ? root.table.trick : ({ width: 0, height: 0, cards: [] }) }
                    DragLanding {
                        anchors.fill: parent
                        landing: root.table ? root.table.trickBox : null
                        place: 0
                        radius: 0.5 * root.rem
                    }
                }
                OtherSeat { id: rightSeat; objectName: "seat-right"; info: root.table ? root.table.right : ({}); anchors.verticalCenter: parent.verticalCenter; anchors.right: parent.right }
            }

            // The viewer's seat and hand.
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 0.25 * root.rem
                SeatLabel {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: rows.width
                    look: root.table ? root.table.ownLabel : undefined
                    visible: root.table !== null
                }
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
            }
        }
    }

    DragLayer { id: carriedLayer; anchors.fill: parent }
}
