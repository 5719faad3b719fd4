import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards
import Morvane.Games.King

// The King table: the felt with the seats round the viewer, the trick in the middle,
// the trump and the last trick in the top corners and the viewer's hand at the bottom,
// and the score sheet beside it. Everything shown comes from the table; this file only
// lays it out and forwards presses, clicks and drops.
Item {
    id: board
    property KingTable table: null
    readonly property bool ready: table !== null && table.shown
    readonly property real c: ready ? table.cardWidth : 0
    readonly property real side: ready ? table.sideWidth : 0
    readonly property var seats: ready ? table.seats : []
    implicitWidth: ready ? row.implicitWidth : 0
    implicitHeight: ready ? row.implicitHeight : 0
    width: implicitWidth
    height: implicitHeight
    visible: ready

    GlideFrames { target: board.table }

    component SeatAt: Beside {
        id: beside
        property int place: 0
        readonly property var spot: board.seats.length > place ? board.seats[place] : null
        count: spot ? spot.count : 0
        design: board.ready ? board.table.design : 0
        cardWidth: board.c
        vertical: place !== 2
        SeatLabel {
            look: beside.spot ? beside.spot.label : null
            width: Math.min(implicitWidth, beside.spot ? Math.max(0, beside.spot.labelWidth) : 0)
        }
    }

    RowLayout {
        id: row
        spacing: 12

        Item {
            id: felt
            objectName: "felt"
            // Under an open menu the felt's press is the menu's.
            containmentMask: Uncovered { item: felt }
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: board.ready ? board.table.playWidth + 34 : 0
            Layout.preferredHeight: content.implicitHeight + 34
            Box {
                anchors.fill: parent
                anchors.margins: -margin
                margin: 30
                radius: Theme.rem * 0.75
                color: board.ready ? board.table.felt : "transparent"
                borderColor: board.ready ? board.table.rim : "transparent"
                borderWidth: 1
                shadows: "large"
            }
            // A press on the felt puts a held trick away, or lowers the lifted card.
            TapHandler {
                objectName: "feltPress"
                acceptedButtons: Qt.LeftButton
                onPressedChanged: if (pressed && board.table) board.table.press()
            }
            ColumnLayout {
                id: content
                x: 17; y: 17
                width: felt.width - 34
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Item {
                        Layout.preferredWidth: board.side
                        Layout.alignment: Qt.AlignTop
                        implicitHeight: trumpSign.item ? trumpSign.item.implicitHeight : 0
                        Loader {
                            id: trumpSign
                            objectName: "trump"
                            active: board.ready && board.table.hasTrump
                            sourceComponent: TrumpSign { look: board.table.trump }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    SeatAt { place: 2; Layout.alignment: Qt.AlignTop }
                    Item { Layout.fillWidth: true }
                    Item {
                        Layout.preferredWidth: board.side
                        Layout.alignment: Qt.AlignTop
                        implicitHeight: lastTrick.item ? lastTrick.item.implicitHeight : 0
                        Loader {
                            id: lastTrick
                            objectName: "lastTrick"
                            anchors.right: parent.right
                            active: board.ready && board.table.hasLast
                            sourceComponent: TakenCards { look: board.table.last }
                        }
                    }
                }

                Item {
                    id: middle
                    objectName: "middle"
                    Layout.fillWidth: true
                    implicitHeight: middleRow.implicitHeight
                    // A card dropped anywhere here is played.
                    DragLanding {
                        anchors.fill: parent
                        landing: board.ready ? board.table.middle : null
                        place: 0
                        fills: false
                    }
                    RowLayout {
                        id: middleRow
                        anchors.fill: parent
                        SeatAt { place: 1; Layout.alignment: Qt.AlignVCenter }
                        Item { Layout.fillWidth: true }
                        Item {
                            objectName: "centre"
                            Layout.alignment: Qt.AlignVCenter
                            implicitWidth: trick.width
                            implicitHeight: trick.height
                            Trick { id: trick; look: board.ready ? board.table.centre : null }
                            DragLanding {
                                anchors.fill: parent
                                landing: board.ready ? board.table.centreLight : null
                                place: 0
                                radius: 0.08 * board.c
                                // It lies over the middle row and takes the drops there:
                                // a card let go on the trick is played like anywhere else.
                                onDropped: (drop) => {
                                    if (board.ready && board.table.middle.dropped(drop.source, 0)) drop.accept()
                                }
                            }
                        }
                        Item { Layout.fillWidth: true }
                        SeatAt { place: 3; Layout.alignment: Qt.AlignVCenter }
                    }
                }

                ColumnLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.rem * 0.25
                    SeatLabel {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: board.ready ? board.table.playWidth : 0
                        look: board.seats.length > 0 ? board.seats[0].label : null
                    }
                    Item {
                        id: handArea
                        objectName: "hand"
                        Layout.preferredWidth: board.ready ? board.table.playWidth : 0
                        Layout.preferredHeight: board.ready ? board.table.handHeight : 0
                        HandDown {
                            visible: board.ready && board.table.handDown
                            count: board.ready ? board.table.handCount : 0
                            design: board.ready ? board.table.design : 0
                            cardWidth: board.c
                            room: handArea.width
                        }
                        Repeater {
                            model: board.ready && !board.table.handDown ? board.table.hand : null
                            Styled {
                                id: card
                                objectName: "handCard"
                                readonly property var entry: model.row.card
                                x: entry.placed.x
                                y: entry.placed.y
                                lit: entry.lit
                                label: entry.spoken
                                onClicked: (point, count) => point.keyboard ? board.table.key_at(index)
                                                                            : board.table.click_at(index, count)
                                Backed {
                                    lit: card.entry.lit
                                    felt: board.table.felt
                                    Shown { placed: card.entry.placed }
                                }
                                CarriedSource {
                                    anchors.fill: parent
                                    visible: card.entry.draggable
                                    enabled: card.entry.draggable
                                    carrier: card.entry.draggable ? board.table.carrier : null
                                    item: model.row.item
                                    look: card.entry
                                    dragLayer: carryLayer
                                    view: carriedView
                                }
                            }
                        }
                    }
                }
            }
        }

        ScrollArea {
            id: sheet
            objectName: "sheet"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 280
            Layout.preferredHeight: Math.min(panels.implicitHeight, board.ready ? board.table.sheetHeight : 0)
            contentHeight: panels.implicitHeight
            Column {
                id: panels
                width: 280
                spacing: Theme.rem * 0.75
                SheetPanel { objectName: "negative"; rows: board.ready ? board.table.negative : null }
                SheetPanel {
                    objectName: "positive"
                    visible: board.ready && board.table.hasPositive
                    rows: board.ready ? board.table.positive : null
                }
            }
        }
    }

    // The carried card under the pointer: the library's carried look, drawn only in
    // the drag layer (the hand draws the card itself).
    Component {
        id: carriedView
        Item {
            id: carried
            property var look
            Loader {
                active: carried.parent !== null && carried.parent.objectName === "dragProxy" && !!carried.look
                sourceComponent: CarriedLook { look: carried.look.carried }
            }
        }
    }

    DragLayer { id: carryLayer; anchors.fill: parent }
}
