import QtQuick
import Morvane.Kit
import Morvane.Games.Saltmere

// The Saltmere table: the header (fleet track and breakthroughs on offer), the board
// (the landmark draft or the era's card layout), the two towns and the side panel (the
// details of the selection and the discard pile), wide from 900 px and stacked below.
// Every size and colour, and what a click means, comes from the table.
Item {
    id: board
    property SaltmereTable table: null
    readonly property real u: table ? table.u : 1
    readonly property bool wide: table ? table.wideArrangement : true
    readonly property real pad: 10 * u
    implicitWidth: table && table.shown ? table.tableWidth : 0
    implicitHeight: !table || !table.shown ? 0
                  : wide ? table.tableHeight
                  : content.y + content.height + pad
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    function model(name) { return table ? table.list(name) : null }

    // A chip of text: clickable things go through Thing, plain ones are this.
    component Chip: Box {
        property alias text: label.text
        property alias ink: label.color
        implicitWidth: label.implicitWidth + 10 * board.u
        implicitHeight: label.implicitHeight + 2 * board.u
        radius: 4 * board.u
        Text {
            id: label
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 10 * board.u
        }
    }

    // A clickable chip standing for a card, a landmark or a breakthrough.
    component Thing: Reach {
        id: thing
        required property string key
        required property var row
        objectName: key
        label: row.label
        implicitWidth: chipLabel.implicitWidth + 10 * board.u
        implicitHeight: chipLabel.implicitHeight + 2 * board.u
        opacity: row.opacity
        onActivated: if (board.table) board.table.press(key)
        HoverHandler { id: chipHover; cursorShape: Qt.PointingHandCursor }
        Box {
            anchors.fill: parent
            radius: 4 * board.u
            color: thing.row.fill
            borderColor: thing.row.border
            borderWidth: thing.row.borderWidth
            shadows: thing.row.glow ? "glow" : ""
        }
        Text {
            id: chipLabel
            anchors.centerIn: parent
            text: thing.row.label
            textFormat: Text.PlainText
            font.pixelSize: 10 * board.u
            color: thing.row.ink
        }
        Tip { visible: chipHover.hovered && thing.row.tooltip !== ""; look: ({ text: thing.row.tooltip, maxWidth: 360 }) }
    }

    component SeatMark: Rectangle {
        property color fill
        width: 12 * board.u
        height: width
        radius: width / 2
        color: fill
        border.width: 1
        border.color: Qt.rgba(0.043, 0.035, 0.031, 0.5)
    }

    Box {
        objectName: "felt"
        anchors.fill: parent
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: board.table ? board.table.gradientStart : "transparent"
        gradientEnd: board.table ? board.table.gradientEnd : "transparent"
        borderColor: board.table ? board.table.borderColour : "transparent"
        borderWidth: 1
        shadows: "large"
    }

    Flow {
        id: header
        objectName: "header"
        x: board.pad; y: board.pad
        width: board.width - 2 * board.pad
        spacing: 14 * board.u

        Row {
            objectName: "track"
            spacing: 2 * board.u
            Text {
                anchors.verticalCenter: parent.verticalCenter
                rightPadding: 4 * board.u
                text: board.table ? board.table.fleetLabel : ""
                textFormat: Text.PlainText
                font.pixelSize: 11 * board.u
                color: "#f4f1ea"
            }
            SeatMark { anchors.verticalCenter: parent.verticalCenter; fill: "#f0a13a" }
            Repeater {
                model: board.model("track")
                delegate: Rectangle {
                    required property string key
                    required property var row
                    objectName: "cell" + key
                    width: 17 * board.u
                    height: width
                    radius: 3 * board.u
                    color: row.fill
                    Rectangle {
                        visible: parent.row.marker
                        anchors.centerIn: parent
                        width: 0.66 * parent.width
                        height: width
                        radius: width / 2
                        color: "#f4f1ea"
                        border.width: 2
                        border.color: "#1c2530"
                    }
                }
            }
            SeatMark { anchors.verticalCenter: parent.verticalCenter; fill: "#4fb3d9" }
        }

        Flow {
            objectName: "market"
            spacing: 4 * board.u
            Text {
                text: board.table ? board.table.marketLabel : ""
                textFormat: Text.PlainText
                font.pixelSize: 11 * board.u
                color: "#f4f1ea"
            }
            Repeater {
                model: board.model("market")
                delegate: Thing {}
            }
        }
    }

    Item {
        id: content
        x: board.pad
        y: header.y + header.height + 8 * board.u
        width: board.width - 2 * board.pad
        height: board.wide ? board.height - y - board.pad : right.y + right.height

        // The board: the draft's tiles, or the cards of the layout at their places.
        Item {
            id: cards
            objectName: "layout"
            x: board.wide ? 0 : (content.width - width) / 2
            width: board.table ? board.table.boardWidth : 0
            height: board.table && board.table.draft ? draft.height : (board.table ? board.table.boardHeight : 0)

            Flow {
                id: draft
                visible: board.table !== null && board.table.draft
                width: parent.width
                spacing: 8 * board.u
                Repeater {
                    model: board.table && board.table.draft ? board.model("area") : null
                    delegate: Reach {
                        id: tile
                        required property string key
                        required property var row
                        objectName: key
                        label: row.label
                        width: row.width
                        height: tileText.implicitHeight + 12 * board.u
                        onActivated: board.table.press(key)
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        Box {
                            anchors.fill: parent
                            radius: 6 * board.u
                            color: tile.row.fill
                            borderColor: tile.row.border
                            borderWidth: 2
                            shadows: tile.row.glow ? "glow" : ""
                        }
                        Column {
                            id: tileText
                            x: 6 * board.u; y: 6 * board.u
                            width: parent.width - 12 * board.u
                            spacing: 2 * board.u
                            Text { width: parent.width; text: tile.row.label; textFormat: Text.PlainText; wrapMode: Text.Wrap
                                   font.pixelSize: 13 * board.u; font.bold: true; color: "#1c2530" }
                            Text { width: parent.width; text: tile.row.face; textFormat: Text.PlainText; wrapMode: Text.Wrap
                                   font.pixelSize: 11 * board.u; color: "#1c2530" }
                            Text { width: parent.width; text: tile.row.cost; textFormat: Text.PlainText; wrapMode: Text.Wrap
                                   font.pixelSize: 10.5 * board.u; color: "#5c6a7a" }
                        }
                    }
                }
            }

            Repeater {
                model: board.table && !board.table.draft ? board.model("area") : null
                delegate: Reach {
                    id: card
                    required property string key
                    required property var row
                    objectName: key
                    label: row.label
                    // A face-down card only tells what it is: no click, no tab stop.
                    taps: row.clickable
                    activeFocusOnTab: row.clickable
                    role: row.clickable ? Accessible.Button : Accessible.StaticText
                    x: row.x; y: row.y
                    width: row.width; height: row.height
                    opacity: row.opacity
                    onActivated: if (row.clickable) board.table.press(key)
                    HoverHandler { id: cardHover; cursorShape: card.row.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor }
                    Box {
                        anchors.fill: parent
                        radius: 5 * board.u
                        color: card.row.fill
                        borderColor: card.row.border
                        borderWidth: card.row.borderWidth
                        shadows: card.row.glow ? "glow" : "medium"
                    }
                    Rectangle {
                        visible: card.row.hasStripe
                        x: 1; y: 1
                        width: 6 * board.u; height: parent.height - 2
                        color: card.row.stripe
                    }
                    Text {
                        visible: !card.row.clickable
                        anchors.centerIn: parent
                        text: card.row.label
                        textFormat: Text.PlainText
                        font.pixelSize: 10 * board.u
                        color: card.row.ink
                    }
                    Column {
                        visible: card.row.clickable
                        x: 9 * board.u; y: board.u
                        width: parent.width - 12 * board.u
                        height: parent.height - 2 * board.u
                        clip: true
                        Text { width: parent.width; text: card.row.label; textFormat: Text.PlainText; elide: Text.ElideRight
                               font.pixelSize: 10 * board.u; font.weight: Font.Bold; lineHeight: 12.5 * board.u
                               lineHeightMode: Text.FixedHeight; color: "#1c2530" }
                        Text { width: parent.width; text: card.row.face; textFormat: Text.PlainText; wrapMode: Text.Wrap
                               font.pixelSize: 9 * board.u; lineHeight: 11 * board.u; lineHeightMode: Text.FixedHeight
                               maximumLineCount: 4; elide: Text.ElideRight; color: "#5c6a7a" }
                        Text { width: parent.width; visible: card.row.price !== ""; text: card.row.price
                               textFormat: Text.PlainText; elide: Text.ElideRight; font.pixelSize: 9.5 * board.u
                               font.weight: Font.DemiBold; color: card.row.priceColour }
                    }
                    Tip { visible: cardHover.hovered && card.row.tooltip !== ""; look: ({ text: card.row.tooltip, maxWidth: 360 }) }
                }
            }
        }

        Item {
            id: right
            x: board.wide ? cards.width + 10 * board.u : 0
            y: board.wide ? 0 : cards.height + 10 * board.u
            width: board.wide ? content.width - x : content.width
            height: board.wide ? content.height : towns.height + 6 * board.u + side.height

            ScrollArea {
                id: towns
                objectName: "towns"
                width: parent.width
                height: board.wide ? Math.max(0, parent.height - side.height - 6 * board.u) : contentHeight
                Column {
                    width: towns.width
                    spacing: 6 * board.u
                    Repeater {
                        model: board.table ? board.table.towns : []
                        delegate: Box {
                            id: town
                            required property var modelData
                            required property int index
                            readonly property string at: index === 0 ? "upper" : "lower"
                            objectName: "town" + modelData.seat
                            width: parent.width
                            height: rows.height + 12 * board.u
                            radius: 6 * board.u
                            color: Qt.rgba(0, 0, 0, 0.25)
                            borderColor: modelData.border
                            borderWidth: 1
                            Column {
                                id: rows
                                x: 6 * board.u; y: 6 * board.u
                                width: parent.width - 12 * board.u
                                spacing: 4 * board.u
                                Flow {
                                    width: parent.width
                                    spacing: 5 * board.u
                                    SeatMark { fill: town.modelData.colour }
                                    Text { text: town.modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight
                                           font.pixelSize: 12 * board.u; font.bold: true; color: "#f4f1ea" }
                                    Repeater {
                                        model: board.model(town.at + ".header")
                                        delegate: Chip { required property var row; text: row.label; color: row.fill; ink: row.ink }
                                    }
                                }
                                Flow {
                                    width: parent.width
                                    spacing: 3 * board.u
                                    Repeater {
                                        model: board.model(town.at + ".goods")
                                        delegate: Chip { required property var row; text: row.label; color: row.fill; ink: row.ink }
                                    }
                                }
                                Repeater {
                                    model: [".landmarks", ".held", ".built"]
                                    delegate: Flow {
                                        required property string modelData
                                        width: rows.width
                                        spacing: 3 * board.u
                                        Repeater {
                                            model: board.model(town.at + parent.modelData)
                                            delegate: Thing {}
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Box {
                id: side
                objectName: "side"
                y: towns.height + 6 * board.u
                width: parent.width
                height: sideColumn.height + 12 * board.u
                radius: 6 * board.u
                color: Qt.rgba(0, 0, 0, 0.25)
                Column {
                    id: sideColumn
                    x: 6 * board.u; y: 6 * board.u
                    width: parent.width - 12 * board.u
                    spacing: 5 * board.u
                    Column {
                        objectName: "details"
                        width: parent.width
                        spacing: 2 * board.u
                        Repeater {
                            model: board.model("details")
                            delegate: Item {
                                id: line
                                required property var row
                                readonly property bool header: row.kind !== ""
                                width: sideColumn.width
                                height: header ? name.height : body.height
                                // A header: the name on one line and the kind word beside it.
                                Text {
                                    id: name
                                    visible: line.header
                                    text: line.header ? line.row.label : ""
                                    textFormat: Text.PlainText
                                    font.pixelSize: line.row.size * board.u
                                    font.bold: line.row.bold
                                    color: line.row.colour
                                }
                                Text {
                                    visible: line.header
                                    x: name.width + 6 * board.u
                                    anchors.baseline: name.baseline
                                    text: line.row.kind
                                    textFormat: Text.PlainText
                                    font.pixelSize: 11 * board.u
                                    color: Qt.rgba(0.957, 0.945, 0.918, 0.7)
                                }
                                Text {
                                    id: body
                                    visible: !line.header
                                    width: line.width
                                    text: line.header ? "" : line.row.label
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.pixelSize: line.row.size * board.u
                                    color: line.row.colour
                                }
                            }
                        }
                    }
                    ScrollArea {
                        objectName: "discard"
                        width: parent.width
                        height: Math.min(contentHeight, 66 * board.u)
                        Flow {
                            width: sideColumn.width
                            spacing: 3 * board.u
                            Text {
                                height: 20 * board.u
                                verticalAlignment: Text.AlignVCenter
                                text: board.table ? board.table.discardLabel : ""
                                textFormat: Text.PlainText
                                font.pixelSize: 11 * board.u
                                color: "#f4f1ea"
                            }
                            Repeater {
                                model: board.model("discard")
                                delegate: Thing { height: 20 * board.u }
                            }
                        }
                    }
                }
            }
        }
    }

    GlideFrames { target: board.table }
}
