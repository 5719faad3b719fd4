import QtQuick
import Morvane.Kit
import Morvane.Games.Furrowmead

// The Furrowmead table: the season track, the viewer's croft, the card panel, the
// wishes and the explanation pane beside it, and the other crofts below. Everything
// shown and everything a click, hover or drag means comes from the table.
Item {
    id: board
    property FurrowmeadTable table: null
    readonly property real u: table ? table.unit : 0
    // Where the pointer holds the dragged shape, in the board's coordinates.
    property point dragAt: Qt.point(0, 0)
    implicitWidth: table && table.shown ? table.boardWidth + 22 : 0
    implicitHeight: table && table.shown ? table.boardHeight + 22 : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // The frame: 10 px of gradient and a 1 px edge round the board.
    Box {
        objectName: "frame"
        anchors.fill: parent
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: board.table ? board.table.frameTop : "transparent"
        gradientEnd: board.table ? board.table.frameBottom : "transparent"
        borderColor: board.table ? board.table.frameEdge : "transparent"
        borderWidth: 1
    }

    Rectangle {
        id: area
        objectName: "board"
        x: 11; y: 11
        width: board.table ? board.table.boardWidth : 0
        height: board.table ? board.table.boardHeight : 0
        radius: Theme.rem * 0.5
        color: board.table ? board.table.boardColour : "transparent"

        Row {
            objectName: "track"
            x: 0.25 * board.u; y: 0.25 * board.u
            spacing: 0.3 * board.u
            Repeater {
                model: board.table ? board.table.seasons : null
                delegate: Rectangle {
                    required property string key
                    required property var row
                    objectName: key
                    width: 4.775 * board.u
                    height: 1.5 * board.u
                    radius: Theme.rem * 0.375
                    color: "#faf3e3"
                    border.width: 2
                    border.color: row.running ? "#f0a13a" : "#b5a687"
                    opacity: row.finished ? 0.75 : 1
                    Accessible.role: Accessible.StaticText
                    Accessible.name: row.name + " " + row.status
                    Item {
                        anchors.fill: parent
                        anchors.margins: 4
                        anchors.leftMargin: 8; anchors.rightMargin: 8
                        // The tile keeps its size as the table scales down: the name
                        // and the line under it grow smaller to stay whole, the name
                        // beside the letters rather than under them.
                        Text {
                            id: seasonName
                            textFormat: Text.PlainText
                            width: parent.width - seasonLetters.implicitWidth - 6
                            anchors.baseline: seasonLetters.baseline
                            text: row.name
                            font.pixelSize: Theme.rem * 0.875; font.weight: Font.Bold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 7
                            elide: Text.ElideRight
                            color: "#2b2418"
                        }
                        Text {
                            id: seasonLetters
                            textFormat: Text.PlainText
                            anchors.right: parent.right
                            text: row.letters
                            font.pixelSize: Theme.rem * 0.875; font.weight: Font.Bold
                            color: "#2b2418"
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.top: seasonLetters.bottom
                            anchors.topMargin: -2
                            width: parent.width
                            elide: Text.ElideRight
                            text: row.status
                            font.pixelSize: Theme.rem * 0.75
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 7
                            color: "#6b604c"
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width; height: 3; radius: 1.5
                            color: Qt.rgba(0.71, 0.65, 0.53, 0.5)
                            Rectangle {
                                width: parent.width * row.fill; height: 3; radius: 1.5
                                color: row.running ? "#f0a13a" : "#6b604c"
                            }
                        }
                    }
                    HoverHandler { onHoveredChanged: board.table.hover(parent.key, hovered) }
                }
            }
        }

        Item {
            id: croft
            objectName: "croft"
            x: 0.25 * board.u; y: 2.05 * board.u
            width: 11 * board.u; height: 11 * board.u
            Repeater {
                model: 121
                delegate: Item {
                    id: cell
                    required property int index
                    readonly property int r: Math.floor(index / 11)
                    readonly property int k: index % 11
                    // Reading the unit ties the look to every redraw of the table, even when
                    // the unit stays.
                    readonly property var look: board.table && board.table.unit > 0 ? board.table.square(index) : ({})
                    objectName: "square-" + index
                    x: k * board.u; y: r * board.u
                    width: board.u; height: board.u
                    CropSquare {
                        anchors.centerIn: parent
                        width: board.u - 3; height: width
                        code: cell.look.code || 0
                        empty: board.table ? board.table.emptyColour : "transparent"
                        edge: board.table ? board.table.edgeColour : "transparent"
                        opacity: cell.look.highlight === 1 ? 0.85 : 1
                    }
                    // The highlight's 2 px border over the square's own.
                    Rectangle {
                        anchors.centerIn: parent
                        visible: (cell.look.highlight || 0) > 0
                        width: board.u - 3; height: width
                        radius: Math.max(0.12 * width, 1)
                        color: "transparent"
                        border.width: 2
                        border.color: cell.look.highlight === 1 ? "#f0a13a"
                                    : cell.look.highlight === 2 ? "#2f7fd8"
                                    : cell.look.highlight === 3 ? Qt.rgba(0.94, 0.63, 0.23, 0.35)
                                    : "#ffffff"
                    }
                    Rectangle {
                        visible: cell.look.steading === true
                        x: parent.width - width - 0.08 * board.u; y: 0.08 * board.u
                        width: Math.max(0.26 * board.u, 5); height: width
                        radius: Theme.rem * 0.25
                        color: "transparent"
                        border.width: 2
                        border.color: "#7a5c3a"
                    }
                    Reach {
                        anchors.fill: parent
                        visible: cell.look.ringed === true
                        key: visible ? "square-" + cell.index : ""
                        label: "" + (cell.r + 1) + ", " + (cell.k + 1)
                        onActivated: board.table.click_square(cell.r, cell.k)
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }

        Row {
            objectName: "others"
            x: 0.25 * board.u; y: 13.45 * board.u
            spacing: 0.35 * board.u
            Repeater {
                model: board.table ? board.table.others : null
                delegate: Column {
                    required property string key
                    required property var row
                    objectName: key
                    width: 2.5 * board.u
                    spacing: 2
                    opacity: row.out ? 0.45 : 1
                    Row {
                        width: parent.width
                        spacing: 3
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12; height: 12; radius: 2
                            color: ["#f0a13a", "#4fb3d9", "#e2573f", "#6fcf97", "#b98be0", "#e8d44d"][row.seat % 6]
                        }
                        Text {
                            width: parent.width - 15 - (done.visible ? done.width + 3 : 0)
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: row.name
                            font.pixelSize: Theme.rem * 0.75
                            color: "#f4ecd8"
                        }
                        Text {
                            id: done
                            textFormat: Text.PlainText
                            visible: row.done
                            text: "\u2713"
                            font.pixelSize: Theme.rem * 0.75
                            color: "#f4ecd8"
                        }
                    }
                    Grid {
                        columns: 11
                        Repeater {
                            model: row.fills
                            delegate: Item {
                                required property var modelData
                                width: 0.2 * board.u; height: width
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 0.2 * board.u - 0.5; height: width
                                    radius: Math.max(0.12 * width, 1)
                                    color: modelData
                                }
                            }
                        }
                    }
                }
            }
        }

        Column {
            objectName: "side"
            x: 11.75 * board.u; y: 2.05 * board.u
            width: 8.5 * board.u; height: 14.4 * board.u
            spacing: 0.2 * board.u

            // The card panel.
            Rectangle {
                id: cardPanel
                objectName: "card"
                readonly property var look: board.table ? board.table.card : ({})
                width: parent.width
                height: cardColumn.implicitHeight + 16
                radius: Theme.rem * 0.5
                color: "#faf3e3"
                border.width: 1; border.color: "#b5a687"
                // The panel holds the crop chips: it is entered before them and left after
                // them, whatever order the handlers hear the pointer in.
                HoverHandler {
                    enabled: cardPanel.look.inPlay === true
                    onHoveredChanged: {
                        if (hovered) board.table.hover("card", true)
                        else Qt.callLater(board.table.hover, "card", false)
                    }
                }
                Column {
                    id: cardColumn
                    x: 8; y: 8
                    width: parent.width - 16
                    spacing: 5
                    Text {
                        textFormat: Text.PlainText
                        visible: cardPanel.look.inPlay !== true
                        text: cardPanel.look.message || ""
                        font.pixelSize: Theme.rem * 0.875
                        color: "#6b604c"
                    }
                    Item {
                        visible: cardPanel.look.inPlay === true
                        width: parent.width; height: title.implicitHeight
                        Text {
                            id: title
                            textFormat: Text.PlainText
                            text: cardPanel.look.title || ""
                            font.pixelSize: Theme.rem * 0.875; font.weight: Font.Bold
                            color: "#2b2418"
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: cardPanel.look.time || ""
                            font.pixelSize: Theme.rem * 0.75
                            color: "#6b604c"
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: cardPanel.look.inPlay === true && (cardPanel.look.steading || "") !== ""
                        text: cardPanel.look.steading || ""
                        font.pixelSize: Theme.rem * 0.75
                        color: "#7a5c3a"
                    }
                    Row {
                        visible: cardPanel.look.inPlay === true
                        spacing: 0.4 * board.u
                        Item {
                            id: shapeBox
                            readonly property real c: cardPanel.look.cell || 11
                            width: Math.max(3 * c, shapeArea.width); height: Math.max(3 * c, shapeArea.height)
                            Item {
                                id: shapeArea
                                objectName: "shape"
                                anchors.centerIn: parent
                                readonly property var cells: cardPanel.look.cells || []
                                width: (1 + Math.max(0, ...cells.map(c => c.column))) * shapeBox.c
                                height: (1 + Math.max(0, ...cells.map(c => c.row))) * shapeBox.c
                                Repeater {
                                    model: shapeArea.cells
                                    delegate: CropSquare {
                                        required property var modelData
                                        required property int index
                                        objectName: "shape-" + index
                                        x: modelData.column * shapeBox.c + 1; y: modelData.row * shapeBox.c + 1
                                        width: shapeBox.c - 2; height: width
                                        code: cardPanel.look.crop || 0
                                        empty: board.table ? board.table.emptyColour : "transparent"
                                        edge: board.table ? board.table.edgeColour : "transparent"
                                        Accessible.role: Accessible.Graphic
                                        Accessible.name: title.text
                                        DragHandler {
                                            target: null
                                            cursorShape: Qt.ClosedHandCursor
                                            onActiveChanged: active ? board.table.lift(modelData.row, modelData.column)
                                                                    : board.table.drop()
                                            onCentroidChanged: if (active) {
                                                const p = croft.mapFromItem(null, centroid.scenePosition.x, centroid.scenePosition.y)
                                                board.dragAt = board.mapFromItem(null, centroid.scenePosition.x, centroid.scenePosition.y)
                                                board.table.drag_over(p.x, p.y, 0, 0, croft.width, croft.height)
                                            }
                                        }
                                        HoverHandler { cursorShape: Qt.OpenHandCursor }
                                    }
                                }
                            }
                        }
                        Flow {
                            width: cardColumn.width - shapeBox.width - 0.4 * board.u
                            spacing: 4
                            Repeater {
                                model: board.table ? board.table.chips : null
                                delegate: Rectangle {
                                    id: chip
                                    required property string key
                                    required property var row
                                    objectName: key
                                    width: chipRow.implicitWidth + 16
                                    height: chipRow.implicitHeight + 6
                                    radius: height / 2
                                    border.width: 1
                                    border.color: row.selected ? "#f0a13a" : "#b5a687"
                                    color: row.selected ? "#ffe2b0" : "#faf3e3"
                                    Row {
                                        id: chipRow
                                        anchors.centerIn: parent
                                        spacing: 4
                                        Text {
                                            textFormat: Text.PlainText
                                            text: chip.row.label
                                            font.pixelSize: Theme.rem * 0.75
                                            color: "#2b2418"
                                        }
                                        Rectangle {
                                            visible: chip.row.coin
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 10; height: 10; radius: 5
                                            color: "#c9971f"
                                            border.width: 1; border.color: "#8a6512"
                                        }
                                    }
                                    Reach {
                                        anchors.fill: parent
                                        key: "chip-" + chip.key
                                        label: chip.row.label
                                        checkable: !chip.key.startsWith("turn") && !chip.key.startsWith("mirror")
                                        checked: chip.row.selected
                                        onActivated: board.table.click_chip(chip.key)
                                        HoverHandler {
                                            cursorShape: Qt.PointingHandCursor
                                            onHoveredChanged: {
                                                if (!chip.key.startsWith("crop-")) return
                                                if (hovered) Qt.callLater(board.table.hover, chip.key, true)
                                                else board.table.hover(chip.key, false)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // The wishes and the viewer's totals.
            Rectangle {
                objectName: "wishes"
                width: parent.width
                height: wishColumn.implicitHeight + 16
                radius: Theme.rem * 0.5
                color: "#faf3e3"
                border.width: 1; border.color: "#b5a687"
                Column {
                    id: wishColumn
                    x: 8; y: 8
                    width: parent.width - 16
                    spacing: 5
                    Flow {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: board.table ? board.table.wishes : null
                            delegate: Rectangle {
                                required property string key
                                required property var row
                                objectName: key
                                width: wishRow.implicitWidth + 12
                                height: wishRow.implicitHeight + 6
                                radius: 6
                                color: row.focused ? Qt.rgba(0.18, 0.5, 0.85, 0.12) : "#ffffff"
                                border.width: 2
                                border.color: row.accent
                                Accessible.role: Accessible.StaticText
                                Accessible.name: row.letter + " " + row.name
                                Row {
                                    id: wishRow
                                    anchors.centerIn: parent
                                    spacing: 4
                                    Text { text: row.letter; font.pixelSize: Theme.rem * 0.75; font.weight: Font.Bold; color: "#2b2418"; textFormat: Text.PlainText }
                                    Text { text: row.name; font.pixelSize: Theme.rem * 0.75; color: "#2b2418"; textFormat: Text.PlainText }
                                    Text {
                                        textFormat: Text.PlainText
                                        visible: row.points !== ""
                                        text: row.points
                                        font.pixelSize: Theme.rem * 0.75; font.weight: Font.Bold
                                        color: "#2b2418"
                                    }
                                }
                                HoverHandler { onHoveredChanged: board.table.hover(parent.key, hovered) }
                            }
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: board.table ? board.table.totals : null
                            delegate: Item {
                                required property string key
                                required property var row
                                objectName: key
                                width: (wishColumn.width - 8) / 2
                                height: totalLabel.implicitHeight
                                Accessible.role: Accessible.StaticText
                                Accessible.name: row.label + " " + row.value
                                Text { id: totalLabel; x: 4; text: row.label; font.pixelSize: Theme.rem * 0.75; color: "#2b2418"; textFormat: Text.PlainText }
                                Text {
                                    textFormat: Text.PlainText
                                    anchors.right: parent.right; anchors.rightMargin: 4
                                    text: row.value
                                    font.pixelSize: Theme.rem * 0.75; font.weight: Font.Bold
                                    color: row.colour
                                }
                                HoverHandler { onHoveredChanged: board.table.hover(parent.key, hovered) }
                            }
                        }
                    }
                }
            }

            // The explanation pane takes what is left of the column.
            Rectangle {
                objectName: "pane"
                width: parent.width
                height: Math.max(0, parent.height - y)
                radius: Theme.rem * 0.5
                color: "#faf3e3"
                border.width: 1; border.color: "#b5a687"
                // What does not fit the pane's room scrolls.
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    contentWidth: width
                    contentHeight: paneLines.implicitHeight + 16
                    interactive: contentHeight > height
                    boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: paneLines
                    x: 7; y: 7
                    width: parent.width - 14
                    spacing: 5
                    Repeater {
                        model: board.table ? board.table.pane : null
                        delegate: Item {
                            required property string key
                            required property var row
                            objectName: key
                            width: parent.width
                            height: Math.max(lineText.implicitHeight, rightText.implicitHeight)
                            Text {
                                id: lineText
                                width: parent.width - (rightText.visible ? rightText.implicitWidth + 6 : 0)
                                wrapMode: rightText.visible ? Text.NoWrap : Text.Wrap
                                elide: rightText.visible ? Text.ElideRight : Text.ElideNone
                                textFormat: Text.PlainText
                                text: row.text
                                font.pixelSize: Theme.rem * row.rem
                                font.weight: row.bold ? Font.Bold : Font.Normal
                                color: row.colour
                            }
                            Text {
                                id: rightText
                                textFormat: Text.PlainText
                                visible: row.right !== ""
                                anchors.right: parent.right
                                text: row.right
                                font.pixelSize: Theme.rem * 0.75
                                color: "#2b2418"
                            }
                        }
                    }
                }
                }
            }
        }
    }

    // The shape under the pointer while it is dragged, at the croft's square size; the
    // pointer holds the cell it was picked up by.
    Item {
        objectName: "lifted"
        visible: board.table !== null && board.table.lifted.length > 0
        x: board.dragAt.x - board.u / 2
        y: board.dragAt.y - board.u / 2
        width: board.u; height: board.u
        opacity: 0.75
        Repeater {
            model: board.table ? board.table.lifted : []
            delegate: CropSquare {
                required property var modelData
                x: modelData.x * board.u + 1.5; y: modelData.y * board.u + 1.5
                width: board.u - 3; height: width
                code: board.table ? board.table.card.crop || 0 : 0
                empty: board.table ? board.table.emptyColour : "transparent"
                edge: board.table ? board.table.edgeColour : "transparent"
            }
        }
    }
}
