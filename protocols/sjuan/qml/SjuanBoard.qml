import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards
import Morvane.Games.Sjuan

// The Sjuan table: the other seats with their hidden hands, the four suit columns, and
// the viewer's hand. Everything drawn comes from the table; a click, double click or
// drag of a hand card and a press on the felt are handed back to it.
Item {
    id: root
    property SjuanTable table: null
    readonly property real w: table ? table.cardWidth : 0
    implicitWidth: table && table.shown ? table.contentWidth + 32 : 0
    implicitHeight: surface.implicitHeight
    visible: table !== null && table.shown

    Component {
        id: carriedView
        Item {
            property var look
            width: look ? look.width : 0
            height: look ? look.height : 0
            // Drawn only under the pointer: the card itself stays in the hand.
            CarriedLook {
                visible: parent.parent !== null && parent.parent.objectName === "dragProxy"
                look: parent.look ? parent.look : ({ width: 0, height: 0, cards: [] })
            }
        }
    }

    Item {
        id: surface
        objectName: "surface"
        // Under an open menu the surface's press is the menu's.
        containmentMask: Uncovered { item: surface }
        width: root.implicitWidth
        height: implicitHeight
        implicitHeight: column.implicitHeight + 2 * Theme.rem + 2

        Box {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 32
            radius: Theme.rem * 0.75
            color: root.table ? root.table.surface : "transparent"
            borderColor: root.table ? root.table.edge : "transparent"
            borderWidth: 1
            shadows: "large"
        }

        // A left press beside the cards puts a lifted card down; the hand's cards keep
        // their presses for themselves.
        TapHandler {
            objectName: "felt"
            acceptedButtons: Qt.LeftButton
            onPressedChanged: {
                if (!pressed || !root.table) return
                const at = handRow.mapFromItem(surface, point.position.x, point.position.y)
                if (handRow.visible && handRow.childAt(at.x, at.y) !== null) return
                root.table.press()
            }
        }

        ColumnLayout {
            id: column
            x: Theme.rem + 1
            y: Theme.rem + 1
            width: root.table ? root.table.contentWidth : 0
            spacing: Theme.rem

            Flow {
                objectName: "others"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.rem * 1.5
                // Centred rows: the free room split on both sides.
                leftPadding: Math.max(0, (width - childrenWidth) / 2)
                property real childrenWidth: {
                    let sum = 0
                    for (let i = 0; i < children.length; ++i)
                        if (children[i].visible) sum += children[i].width + (sum > 0 ? spacing : 0)
                    return Math.min(sum, width)
                }
                Repeater {
                    model: root.table ? root.table.others : []
                    ColumnLayout {
                        objectName: "seat-" + modelData.seat
                        spacing: Theme.rem * 0.25
                        SeatLabel { look: modelData.label; Layout.alignment: Qt.AlignHCenter }
                        Item {
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: modelData.hidden.width
                            implicitHeight: modelData.hidden.height
                            Repeater {
                                model: modelData.hidden.backs
                                CardView { x: modelData.x; y: modelData.y; picture: modelData.picture }
                            }
                            Rectangle {
                                objectName: "badge"
                                visible: modelData.hidden.badge
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.rightMargin: 4
                                anchors.bottomMargin: 4
                                width: badgeText.implicitWidth + Theme.rem * 0.5
                                height: badgeText.implicitHeight
                                radius: Theme.rem * 0.375
                                color: Qt.rgba(0, 0, 0, 0.6)
                                Text {
                                    id: badgeText
                                    anchors.centerIn: parent
                                    text: modelData.hidden.count
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.rem * 0.75
                                    color: "#F4F1EA"
                                }
                            }
                        }
                    }
                }
            }

            // The row of suit columns: any carried card over it lights it, a drop lays it.
            Item {
                objectName: "board"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 4 * root.w + 3 * 0.12 * root.w
                implicitHeight: 3 * 1.4 * root.w + 2 * 0.12 * root.w
                Row {
                    spacing: 0.12 * root.w
                    Repeater {
                        model: root.table ? root.table.columns : []
                        Column {
                            objectName: "column-" + modelData.suit
                            spacing: 0.12 * root.w
                            Repeater {
                                model: modelData.places
                                Item {
                                    id: place
                                    readonly property var look: modelData
                                    objectName: look.kind === 2 ? look.id : "empty"
                                    width: root.w
                                    height: 1.4 * root.w
                                    Repeater {
                                        model: place.look.edges
                                        Rectangle {
                                            // The furthest edge first.
                                            readonly property int step: place.look.edges - index
                                            y: place.look.direction * 2.5 * step
                                            width: root.w
                                            height: 1.4 * root.w
                                            radius: 0.08 * root.w
                                            color: "#F8F5EE"
                                            border.width: 1
                                            border.color: "#B9B2A4"
                                        }
                                    }
                                    Box {
                                        visible: place.look.kind === 2 && place.look.glow.length > 0
                                        anchors.fill: parent
                                        anchors.margins: -margin
                                        margin: 16
                                        radius: 0.08 * root.w
                                        color: "transparent"
                                        shadows: place.look.glow
                                    }
                                    CardView {
                                        visible: place.look.kind !== 0
                                        picture: place.look.picture
                                        opacity: place.look.opacity
                                    }
                                    Rectangle {
                                        objectName: "lastBorder"
                                        visible: place.look.last
                                        anchors.fill: parent
                                        color: "transparent"
                                        border.width: 2
                                        border.color: "#F0A13A"
                                        radius: 0.08 * root.w
                                    }
                                    SeatDot {
                                        visible: place.look.marked
                                        look: place.look.mark
                                        x: parent.width - width + 0.35 * place.look.markSize
                                        y: -0.35 * place.look.markSize
                                    }
                                    HoverHandler { id: pileHover }
                                    Tip {
                                        visible: pileHover.hovered && place.look.tip !== undefined
                                        look: place.look.tip !== undefined ? place.look.tip : ({ text: "", maxWidth: 0 })
                                    }
                                }
                            }
                        }
                    }
                }
                DragLanding {
                    objectName: "rows"
                    anchors.fill: parent
                    landing: root.table ? root.table.landing : null
                    place: 0
                }
            }

            ColumnLayout {
                objectName: "own"
                visible: root.table !== null && root.table.handDrawn
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.rem * 0.25
                SeatLabel {
                    look: root.table ? root.table.ownLabel : ({})
                    Layout.alignment: Qt.AlignHCenter
                }
                Item {
                    id: handRow
                    objectName: "hand"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: root.table ? root.table.hand.width : 0
                    implicitHeight: root.table ? root.table.hand.height : 0
                    Repeater {
                        model: root.table ? root.table.handCards : null
                        Styled {
                            id: card
                            required property var row
                            readonly property var entry: row.card
                            objectName: "card-" + entry.suit + "-" + entry.rank
                            x: entry.placed.x
                            y: entry.placed.y
                            lit: entry.lit
                            label: entry.spoken
                            onClicked: (point, count) => root.table.clickAt(card.row.index, count)
                            Backed {
                                lit: card.entry.lit
                                felt: root.table ? root.table.surface : "transparent"
                                Marked {
                                    on: card.entry.ringed
                                    Shown { placed: card.entry.placed }
                                }
                            }
                            CarriedSource {
                                anchors.fill: parent
                                visible: card.entry.draggable
                                carrier: card.entry.draggable && root.table ? root.table.carrier : null
                                item: card.row.item
                                look: card.entry.carried
                                view: carriedView
                                dragLayer: carryLayer
                            }
                        }
                    }
                }
                Text {
                    objectName: "leftCaption"
                    visible: text.length > 0
                    Layout.alignment: Qt.AlignHCenter
                    text: root.table ? root.table.leftCaption : ""
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.rem * 0.75
                    color: "#F4F1EA"
                }
            }
        }
    }

    DragLayer { id: carryLayer; anchors.fill: parent }
    GlideFrames { target: root.table }
}
