import QtQuick
import Morvane.Kit
import Morvane.Games.Kilnbrook

// The Kilnbrook table: the painted map with its towns as click targets, the market card
// beside it, and the companies row below. What is shown, what is lit and what a click
// means all come from the table; a click only records a choice there.
Item {
    id: board
    property KilnbrookTable table: null
    implicitWidth: table && table.shown ? Math.max(top.width, row.width) : 0
    implicitHeight: table && table.shown ? top.height + 12 + row.height : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // One furnace: number, what a firing burns, how many towns it warms, a caption.
    component FurnaceCard: Box {
        id: card
        required property var furnace
        signal picked()
        width: furnace.width
        height: lines.height + 6
        radius: Theme.rem * 0.375
        color: board.table ? board.table.surface : "transparent"
        borderWidth: 2
        borderColor: furnace.border
        opacity: furnace.opacity
        Column {
            id: lines
            x: 3; y: 3
            width: parent.width - 6
            spacing: 2
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.furnace.number
                font.pixelSize: Theme.rem * 0.875
                font.weight: Font.Bold
                color: board.table ? board.table.ink : "black"
            }
            Box {
                width: parent.width
                height: badgeText.implicitHeight + 2
                radius: Theme.rem * 0.25
                color: card.furnace.badgeColour
                Text {
                    id: badgeText
                    x: 2
                    width: parent.width - 4
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: card.furnace.badge
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    color: "white"
                }
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.furnace.warms
                font.pixelSize: 9
                color: board.table ? board.table.muted : "black"
            }
            Text {
                width: parent.width
                visible: card.furnace.caption !== ""
                horizontalAlignment: Text.AlignHCenter
                text: card.furnace.caption
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 9
                color: board.table ? board.table.accent : "black"
            }
        }
        HoverHandler { id: cardHover }
        Tip {
            visible: cardHover.hovered
            look: ({ text: board.table ? board.table.explanation : "", maxWidth: 320 })
        }
    }

    Row {
        id: top
        spacing: 12

        // The map: painted, with each town a target for a click.
        Item {
            id: map
            objectName: "map"
            visible: board.table !== null && board.table.hasMap
            width: visible ? board.table.mapWidth : 0
            height: visible ? board.table.mapHeight : 0
            Painted {
                anchors.fill: parent
                painting: board.table ? board.table.map : null
            }
            Repeater {
                model: board.table ? board.table.towns : null
                delegate: Item {
                    id: town
                    required property string key
                    required property var row
                    x: row.x; y: row.y
                    width: row.size; height: row.size
                    Reach {
                        objectName: town.key
                        anchors.fill: parent
                        key: town.row.buildable ? town.key : ""
                        label: town.row.spoken
                        role: town.row.buildable ? Accessible.Button : Accessible.StaticText
                        checkable: town.row.buildable
                        checked: town.row.chosen
                        onActivated: board.table.clickTown(town.row.id)
                        HoverHandler {
                            id: townHover
                            cursorShape: town.row.buildable ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        Tip {
                            visible: townHover.hovered && town.row.tip !== ""
                            look: ({ text: town.row.tip, maxWidth: 280 })
                        }
                    }
                }
            }
        }

        // The market: furnaces on offer and later, the pile, the fuel market.
        Card {
            id: market
            objectName: "market"
            label: board.table ? board.table.furnacesTitle : ""
            width: 304
            height: marketColumn.height + 16
            Column {
                id: marketColumn
                x: 8; y: 8
                width: parent.width - 16
                spacing: 8
                Item {
                    width: parent.width
                    height: offeredTitle.implicitHeight
                    Text {
                        id: offeredTitle
                        textFormat: Text.PlainText
                        text: board.table ? board.table.furnacesTitle : ""
                        font.pixelSize: Theme.rem * 0.75
                        font.weight: Font.DemiBold
                        color: board.table ? board.table.muted : "black"
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        text: board.table ? board.table.pileText : ""
                        font.pixelSize: Theme.rem * 0.75
                        color: board.table ? board.table.muted : "black"
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: board.table ? board.table.offered : null
                        delegate: Item {
                            id: offer
                            required property string key
                            required property var row
                            objectName: key
                            width: offerCard.width
                            height: offerCard.height
                            FurnaceCard { id: offerCard; furnace: offer.row }
                            Reach {
                                objectName: "reach-" + offer.key
                                anchors.fill: parent
                                key: offer.row.clickable ? offer.key : ""
                                label: offer.row.number + " · " + offer.row.badge + " · " + offer.row.warms
                                checkable: true
                                checked: offer.row.selected
                                onActivated: board.table.clickOffered(offer.row.number)
                                HoverHandler { cursorShape: Qt.PointingHandCursor }
                            }
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    visible: board.table !== null && board.table.hasLater
                    text: board.table ? board.table.laterTitle : ""
                    font.pixelSize: Theme.rem * 0.75
                    font.weight: Font.DemiBold
                    color: board.table ? board.table.muted : "black"
                }
                Flow {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: board.table ? board.table.later : null
                        delegate: Item {
                            id: coming
                            required property string key
                            required property var row
                            objectName: key
                            width: comingCard.width
                            height: comingCard.height
                            FurnaceCard { id: comingCard; furnace: coming.row }
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    text: board.table ? board.table.fuelTitle : ""
                    font.pixelSize: Theme.rem * 0.75
                    font.weight: Font.DemiBold
                    color: board.table ? board.table.muted : "black"
                }
                Repeater {
                    model: board.table ? board.table.fuels : null
                    delegate: Box {
                        id: fuel
                        required property string key
                        required property var row
                        objectName: key
                        width: marketColumn.width
                        height: fuelLine.height + 8
                        radius: Theme.rem * 0.375
                        borderWidth: 1
                        borderColor: row.border
                        shadows: row.glow ? "glow" : "none"
                        Row {
                            id: fuelLine
                            x: 8; y: 4
                            spacing: 8
                            Box {
                                width: 96
                                height: chipText.implicitHeight + 4
                                radius: Theme.rem * 0.25
                                color: fuel.row.chipColour
                                Text {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: fuel.row.chip
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.rem * 0.75
                                    color: "white"
                                }
                            }
                            Text {
                                textFormat: Text.PlainText
                                width: fuel.width - 96 - 16 - 16 - price.width
                                anchors.verticalCenter: parent.verticalCenter
                                text: fuel.row.stock
                                font.pixelSize: Theme.rem * 0.75
                                color: board.table ? board.table.ink : "black"
                            }
                            Text {
                                id: price
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: fuel.row.price
                                font.pixelSize: Theme.rem * 0.75
                                color: board.table ? board.table.muted : "black"
                            }
                        }
                        Reach {
                            anchors.fill: parent
                            key: fuel.row.buyable ? fuel.key : ""
                            label: fuel.row.chip + " · " + fuel.row.stock + " · " + fuel.row.price
                            onActivated: board.table.clickFuel(fuel.row.kind)
                            HoverHandler { id: fuelHover; cursorShape: Qt.PointingHandCursor }
                            Tip {
                                visible: fuelHover.hovered && fuel.row.tip !== ""
                                look: ({ text: fuel.row.tip, maxWidth: 280 })
                            }
                        }
                    }
                }
            }
        }
    }

    // The companies: a panel each, or chips that open a panel above themselves; the
    // rows are centred, and bottom aligned when chips stand in for the panels.
    Column {
        id: row
        objectName: "companies"
        y: top.height + 12
        width: Math.max(top.width, 200)
        spacing: 8
        Repeater {
            model: board.table ? board.table.companyLines : 0
            delegate: Row {
                id: line
                required property int index
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: board.table ? board.table.companies : null
                    delegate: Loader {
                        id: slot
                        required property string key
                        required property var row
                        active: row.line === line.index
                        visible: active
                        y: board.table && board.table.compactRow ? line.height - height : 0
                        z: row.open ? 10 : 0
                        sourceComponent: Component {
                        Item {
                            id: company
                            readonly property string key: slot.key
                            readonly property var row: slot.row
                            objectName: key
                            width: row.chip ? chip.width : panel.width
                            height: row.chip ? chip.height : panel.height
                            z: row.open ? 10 : 0

                            component Header: Row {
                                spacing: 4
                                Box {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 10; height: 10
                                    radius: 5
                                    color: company.row.mark
                                    borderWidth: 1
                                    borderColor: Qt.rgba(0.043, 0.035, 0.031, 0.5)
                                }
                                Text {
                                    text: company.row.name
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.rem * 0.75
                                    font.weight: Font.DemiBold
                                    color: board.table ? board.table.ink : "black"
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    visible: company.row.order !== ""
                                    text: company.row.order
                                    font.pixelSize: Theme.rem * 0.75
                                    color: board.table ? board.table.muted : "black"
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    visible: company.row.warmed !== ""
                                    text: company.row.warmed
                                    font.pixelSize: Theme.rem * 0.75
                                    color: board.table ? board.table.green : "black"
                                }
                            }

                            Card {
                                id: panel
                                objectName: "panel-" + company.key
                                visible: !company.row.chip || company.row.open
                                label: company.row.name
                                x: 0
                                y: company.row.chip ? chip.height - 38 - height : 0
                                width: Math.max(128, panelColumn.width + 16)
                                height: panelColumn.height + 16
                                shadows: company.row.chip ? "large" : "none"
                                Column {
                                    id: panelColumn
                                    x: 8; y: 8
                                    spacing: 4
                                    Header {}
                                    Row {
                                        spacing: 4
                                        height: Math.max(64, implicitHeight)
                                        Repeater {
                                            model: company.row.furnaces
                                            delegate: Item {
                                                required property var modelData
                                                width: held.width
                                                height: held.height
                                                FurnaceCard { id: held; furnace: modelData }
                                                Reach {
                                                    objectName: "held-" + company.row.index + "-" + modelData.number
                                                    anchors.fill: parent
                                                    key: modelData.clickable ? objectName : ""
                                                    label: modelData.number + " · " + modelData.badge
                                                    checkable: modelData.clickable
                                                    checked: modelData.selected
                                                    onActivated: board.table.clickHeld(company.row.index, modelData.number)
                                                }
                                            }
                                        }
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        text: company.row.fuel
                                        font.pixelSize: 10
                                        color: board.table ? board.table.muted : "black"
                                    }
                                }
                                // The open panel takes the pointer: nothing under it is reached.
                                MouseArea {
                                    z: -1
                                    anchors.fill: parent
                                    enabled: company.row.chip
                                    hoverEnabled: true
                                    acceptedButtons: Qt.AllButtons
                                    Accessible.ignored: true
                                }
                            }

                            Card {
                                id: chip
                                visible: company.row.chip
                                width: chipHeader.width + 16
                                height: 32
                                borderColor: company.row.open && board.table ? board.table.accent : (board.table ? board.table.line : "transparent")
                                Header { id: chipHeader; x: 8; anchors.verticalCenter: parent.verticalCenter }
                                Reach {
                                    objectName: "chip-" + company.row.index
                                    anchors.fill: parent
                                    key: company.row.chip ? objectName : ""
                                    label: company.row.name
                                    checkable: true
                                    checked: company.row.open
                                    onActivated: board.table.clickChip(company.row.index)
                                    HoverHandler {
                                        cursorShape: Qt.PointingHandCursor
                                        onHoveredChanged: board.table.hoverChip(company.row.index, hovered)
                                    }
                                }
                            }
                        }
                        }
                    }
                }
            }
        }
    }

    GlideFrames { target: board.table }
}
