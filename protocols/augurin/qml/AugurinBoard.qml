import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards
import Morvane.Games.Augurin

// The Augurin table: a felt panel with three rows (the trump and the last trick with
// the top seats, the side seats and the trick, the viewer's seat and hand) and the
// score sheet to its right. Everything shown comes from the table; this file lays it
// out and forwards clicks, drags and presses on the felt.
Item {
    id: root
    property AugurinTable table: null
    readonly property real rem: Theme.rem
    readonly property var sizes: table ? table.sizes : ({})
    readonly property real c: sizes.card || 0
    implicitWidth: layout.width
    implicitHeight: layout.height
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    GlideFrames { target: root.table }

    // Whether a press at (x, y) of the panel lies on one of the hand's cards.
    function onCard(x, y) {
        for (let i = 0; i < ownCards.count; ++i) {
            const it = ownCards.itemAt(i)
            if (it && it.contains(it.mapFromItem(panel, x, y))) return true
        }
        return false
    }

    // A card of the viewer's hand; in the drag layer it draws the carried card instead.
    Component {
        id: handCardView
        Item {
            id: drawn
            property var look
            readonly property bool proxy: parent !== null && parent.objectName === "dragProxy"
            width: look ? look.face.width : 0
            height: look ? look.face.height : 0
            Loader {
                active: drawn.look !== undefined && drawn.proxy
                sourceComponent: AugurinFace { face: drawn.look.face; shade: 2 }
            }
            Loader {
                active: drawn.look !== undefined && !drawn.proxy
                sourceComponent: Styled {
                    lit: drawn.look.lit
                    label: drawn.look.spoken
                    onClicked: (point, count) => {
                        if (!root.table) return
                        if (point.keyboard) root.table.keyHand(drawn.look.index)
                        else root.table.clickHand(drawn.look.index, count)
                    }
                    Backed {
                        lit: drawn.look.lit
                        felt: root.table ? root.table.felt : "black"
                        AugurinFace { face: drawn.look.face }
                    }
                }
            }
        }
    }

    // Another seat: its label over its face-down cards.
    component OtherSeat: ColumnLayout {
        id: seat
        property var info: ({})
        spacing: root.rem * 0.25
        SeatLabel {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Math.max(0, seat.info.room || 0)
            look: seat.info.label
        }
        Hidden {
            Layout.alignment: Qt.AlignHCenter
            count: seat.info.count || 0
            design: root.table ? root.table.back : 0
            vertical: seat.info.vertical === true
            cardWidth: root.c
        }
    }

    Row {
        id: layout
        spacing: 12

        Rectangle {
            id: panel
            objectName: "felt"
            width: root.sizes.panel || 0
            height: rows.implicitHeight + 2 * root.rem
            radius: 0.75 * root.rem
            color: root.table ? root.table.felt : "transparent"
            border.width: 1
            border.color: root.table ? root.table.edge : "transparent"

            // A press on the felt itself puts a finished trick away and lowers the card.
            // Only a pointer shortcut: the next-trick button, Space and Enter, and the
            // cards' own buttons do the same, so it stays off the accessibility tree.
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
                width: root.sizes.play || 0
                spacing: 0.75 * root.rem

                // The trump and the turned card, the top seats, the last trick.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    ColumnLayout {
                        objectName: "leftCorner"
                        Layout.preferredWidth: root.sizes.corner || 0
                        Layout.alignment: Qt.AlignTop
                        spacing: 0.5 * root.rem
                        Loader {
                            objectName: "trumpSign"
                            active: root.table !== null && root.table.hasTrump
                            visible: active
                            sourceComponent: TrumpSign { look: root.table.trump }
                        }
                        ColumnLayout {
                            objectName: "turned"
                            visible: root.table !== null && root.table.turned !== undefined
                            spacing: 0.25 * root.rem
                            Text {
                                textFormat: Text.PlainText
                                text: root.table ? root.table.turnedCaption : ""
                                font.pixelSize: 0.75 * root.rem
                                color: root.table ? root.table.ink : "white"
                            }
                            AugurinFace { face: root.table && root.table.turned ? root.table.turned : ({ width: 0, height: 0 }) }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    // The top seats share the row's width, each centred in its part.
                    Row {
                        id: topRow
                        objectName: "topSeats"
                        readonly property var seats: root.table ? root.table.top : []
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: Math.max(0, root.sizes.top || 0)
                        Repeater {
                            model: topRow.seats
                            Item {
                                width: topRow.seats.length > 0 ? topRow.Layout.preferredWidth / topRow.seats.length : 0
                                implicitHeight: topSeat.implicitHeight
                                OtherSeat { id: topSeat; info: modelData; anchors.horizontalCenter: parent.horizontalCenter }
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    Item {
                        Layout.preferredWidth: root.sizes.corner || 0
                        Layout.alignment: Qt.AlignTop
                        implicitHeight: last.visible ? last.implicitHeight : 0
                        TakenUnder {
                            id: last
                            objectName: "lastTrick"
                            readonly property var look: root.table && root.table.last ? root.table.last : ({ caption: "", cards: [], width: 0, height: 0 })
                            anchors.right: parent.right
                            width: Math.min(implicitWidth, parent.width)
                            visible: root.table !== null && root.table.last !== undefined
                            text: look.caption
                            textColour: root.table ? root.table.ink : "white"
                            Item {
                                implicitWidth: last.look.width
                                implicitHeight: last.look.height
                                Repeater {
                                    model: last.look.cards
                                    AugurinFace { x: modelData.x; y: modelData.y; face: modelData.face }
                                }
                            }
                        }
                    }
                }

                // The side seats and the trick; a card dropped anywhere here is played.
                Item {
                    id: middle
                    objectName: "middleRow"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(ring.height, leftSeat.implicitHeight, rightSeat.implicitHeight)
                    DragLanding {
                        anchors.fill: parent
                        landing: root.table ? root.table.middle : null
                        place: 0
                        fills: false
                    }
                    OtherSeat {
                        id: leftSeat
                        objectName: "seat-left"
                        visible: root.table !== null && root.table.left !== undefined
                        info: root.table && root.table.left ? root.table.left : ({})
                        anchors.verticalCenter: parent.verticalCenter
                        x: Math.max(0, ((root.sizes.side || 0) - implicitWidth) / 2)
                    }
                    Item {
                        id: ring
                        objectName: "trickBox"
                        readonly property var look: root.table ? root.table.ring : ({ width: 0, height: 0, cards: [] })
                        anchors.centerIn: parent
                        width: look.width
                        height: look.height
                        Repeater {
                            model: ring.look.cards
                            Item {
                                objectName: "played-" + index
                                x: modelData.x
                                y: modelData.y
                                width: modelData.face.width
                                height: modelData.face.height
                                opacity: modelData.opacity
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.spoken
                                Box {
                                    visible: modelData.glow.length > 0
                                    anchors.fill: parent
                                    anchors.margins: -margin
                                    margin: 24
                                    radius: 0.08 * parent.width
                                    shadows: modelData.glow
                                }
                                AugurinFace { face: modelData.face }
                                Rectangle {
                                    anchors.fill: parent
                                    visible: modelData.marked
                                    color: "transparent"
                                    border.color: "#F0A13A"
                                    border.width: 2
                                    radius: 0.08 * parent.width
                                }
                                LaidBy { laid: modelData.seat }
                                HoverHandler { id: hover; enabled: modelData.hasTip }
                                Tip { visible: hover.hovered && modelData.hasTip; look: modelData.tip }
                            }
                        }
                        DragLanding {
                            anchors.fill: parent
                            landing: root.table ? root.table.trickBox : null
                            place: 0
                            radius: 0.5 * root.rem
                        }
                    }
                    OtherSeat {
                        id: rightSeat
                        objectName: "seat-right"
                        visible: root.table !== null && root.table.right !== undefined
                        info: root.table && root.table.right ? root.table.right : ({})
                        anchors.verticalCenter: parent.verticalCenter
                        x: parent.width - Math.max(0, ((root.sizes.side || 0) + implicitWidth) / 2)
                    }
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
                                x: model.row.x
                                y: model.row.y
                                width: model.row.face.width
                                height: model.row.face.height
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

        AugurinSheet {
            objectName: "scoreSheet"
            table: root.table
        }
    }

    DragLayer { id: carriedLayer; anchors.fill: parent }
}
