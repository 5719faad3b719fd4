import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Games.LastCard

// The Last Card table: one felt panel with the row of seats, the piles (draw pile, the
// discard pile with the cards missed beside it, the colour in play, owed cards and the
// wild's swatches) and the player's hand. Everything drawn comes from the table; this
// file lays it out and hands clicks, drags and drops back to it.
Item {
    id: root
    property LastCardTable table: null
    readonly property real c: table ? table.cardWidth : 0
    readonly property real rem: Theme.rem
    readonly property var piles: table ? table.piles : ({})
    readonly property color ink: "#F4F1EA"
    readonly property color amber: "#F0A13A"
    implicitWidth: table && table.shown ? table.panelWidth : 0
    implicitHeight: table && table.shown ? panel.height : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // A seat's round mark: its colour, a thin rim and its shape.
    component SeatMark: Rectangle {
        property var look
        width: look ? look.size : 0
        height: width
        radius: width / 2
        color: look ? look.fill : "transparent"
        border.color: look ? look.border : "transparent"
        border.width: look ? look.borderWidth : 0
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: parent.look ? parent.look.glyph.text : ""
            color: parent.look ? parent.look.glyph.colour : "transparent"
            font.pixelSize: parent.look ? Math.max(1, parent.look.glyph.pixelSize) : 1
            lineHeight: parent.look ? parent.look.glyph.lineHeight : 1
            lineHeightMode: Text.FixedHeight
        }
    }

    // The seat's mark, then its name on one line.
    component Named: Row {
        property var mark
        property string name
        property real room: 1e6
        spacing: 0.25 * root.rem
        SeatMark { look: parent.mark; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, parent.room - 12 - parent.spacing))
            text: parent.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 0.875 * root.rem
            color: root.ink
        }
    }

    // The cards carried under the pointer; the card in the hand draws itself.
    Component {
        id: carriedView
        Item {
            id: carried
            property var look
            readonly property bool proxy: parent !== null && parent.objectName === "dragProxy"
            width: look ? look.width : 0
            height: look ? look.height : 0
            Repeater {
                model: carried.proxy && carried.look ? carried.look.cards : []
                Item {
                    x: modelData.x
                    y: modelData.y
                    width: modelData.picture.width
                    height: modelData.picture.height
                    Box {
                        anchors.fill: parent
                        anchors.margins: -margin
                        margin: 24
                        radius: 0.12 * parent.width
                        color: "transparent"
                        shadows: "large"
                    }
                    CardPicture { anchors.fill: parent; picture: modelData.picture }
                }
            }
        }
    }

    Item {
        id: panel
        objectName: "felt"
        width: root.table ? root.table.panelWidth : 0
        height: column.implicitHeight + 2 * root.rem

        Box {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 32
            radius: 0.75 * root.rem
            color: root.table ? root.table.surface : "transparent"
            borderColor: root.table ? root.table.edge : "transparent"
            borderWidth: 1
            shadows: "large"
        }

        ColumnLayout {
            id: column
            x: root.rem
            y: root.rem
            width: panel.width - 2 * root.rem
            spacing: 0.4 * root.c

            // The seats round the table, joined by arrows that show which way play goes:
            // a row that wraps, each line centred, its entries centred across the line.
            Item {
                id: seats
                objectName: "seats"
                Layout.fillWidth: true
                readonly property real gap: 0.25 * root.c
                // Entry places: lines filled left to right, then each line centred.
                readonly property var places: {
                    const out = []
                    const lines = []
                    let line = { from: 0, width: 0, height: 0 }
                    for (let i = 0; i < entries.count; ++i) {
                        const it = entries.itemAt(i)
                        const w = it ? it.width : 0, h = it ? it.contentHeight : 0
                        const grown = line.width + (i > line.from ? gap : 0) + w
                        if (i > line.from && grown > width) {
                            lines.push(line)
                            line = { from: i, width: w, height: h }
                        } else {
                            line.width = grown
                            line.height = Math.max(line.height, h)
                        }
                    }
                    lines.push(line)
                    let y = 0
                    for (let l = 0; l < lines.length; ++l) {
                        const end = l + 1 < lines.length ? lines[l + 1].from : entries.count
                        let x = Math.max(0, (width - lines[l].width) / 2)
                        for (let i = lines[l].from; i < end; ++i) {
                            const it = entries.itemAt(i)
                            out.push({ x: x, y: y, height: lines[l].height })
                            x += (it ? it.width : 0) + gap
                        }
                        y += lines[l].height + (l + 1 < lines.length ? gap : 0)
                    }
                    out.total = y
                    return out
                }
                implicitHeight: places.total || 0
                Repeater {
                    id: entries
                    model: root.table ? root.table.row : []
                    Item {
                        id: slot
                        readonly property var entry: modelData
                        readonly property var place: index < seats.places.length ? seats.places[index] : ({ x: 0, y: 0, height: 0 })
                        readonly property real contentHeight: shown.item ? shown.item.implicitHeight : 0
                        objectName: entry.id
                        x: place.x
                        y: place.y
                        width: shown.item ? shown.item.implicitWidth : 0
                        height: place.height
                        Loader {
                            id: shown
                            property var entry: slot.entry
                            anchors.verticalCenter: parent.verticalCenter
                            sourceComponent: slot.entry.kind === 0 ? ownTag : slot.entry.kind === 1 ? arrow : seat
                        }
                    }
                }
            }

            // Draw pile, discard pile, colour in play.
            RowLayout {
                id: pileRow
                objectName: "piles"
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                Layout.maximumWidth: column.width
                spacing: 0.5 * root.c

                Column {
                    id: drawColumn
                    Layout.alignment: Qt.AlignBottom
                    spacing: 0.25 * root.rem
                    Reach {
                        id: drawPile
                        objectName: "draw-pile"
                        width: root.c
                        height: 1.5 * root.c
                        key: root.piles.drawOffered ? "draw-pile" : ""
                        label: root.piles.drawLabel || ""
                        readonly property bool offered: root.piles.drawOffered === true
                        taps: offered
                        onActivated: root.table.clickDraw()
                        CardPicture {
                            visible: root.piles.drawBack === true
                            anchors.fill: parent
                            picture: root.piles.drawPicture
                        }
                        Rectangle {
                            visible: root.piles.drawBack !== true
                            anchors.fill: parent
                            radius: 0.12 * root.c
                            color: "transparent"
                            border.width: 2
                            border.color: Qt.rgba(1, 1, 1, 0.3)
                        }
                        HoverHandler { cursorShape: drawPile.offered ? Qt.PointingHandCursor : Qt.ArrowCursor }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.piles.drawCaption || ""
                        textFormat: Text.PlainText
                        font.pixelSize: 0.75 * root.rem
                        color: root.ink
                        opacity: 0.8
                    }
                }

                RowLayout {
                    id: discardGroup
                    Layout.alignment: Qt.AlignBottom
                    Layout.fillWidth: false
                    spacing: -0.6 * ring.pad

                    Item {
                        objectName: "missed"
                        visible: (root.piles.missed || []).length > 0
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: ring.pad
                        implicitWidth: root.piles.missedWidth || 0
                        implicitHeight: root.piles.missedHeight || 0
                        Repeater {
                            model: root.piles.missed || []
                            Item {
                                objectName: "missed-" + index
                                x: modelData.x
                                y: modelData.y
                                width: modelData.picture.width
                                height: modelData.picture.height
                                Accessible.role: Accessible.Graphic
                                Accessible.name: modelData.tip.text
                                CardPicture { anchors.fill: parent; picture: modelData.picture }
                                SeatMark {
                                    visible: modelData.marked
                                    look: modelData.mark
                                    x: -0.35 * modelData.markSize
                                    y: parent.height - modelData.markSize + 0.35 * modelData.markSize
                                }
                                HoverHandler { id: missedHover }
                                Tip { visible: missedHover.hovered; look: modelData.tip }
                            }
                        }
                    }

                    Column {
                        Layout.alignment: Qt.AlignTop
                        spacing: 0.25 * root.rem
                        Reach {
                            id: ring
                            objectName: "in-play"
                            readonly property real pad: root.piles.ringPad || 0
                            readonly property real r: root.piles.ringRadius || 0
                            readonly property bool offered: root.piles.finishOffered === true
                            width: 1.2 * root.c + 2 * pad
                            height: 1.8 * root.c + 2 * pad
                            key: offered ? "in-play" : ""
                            label: root.piles.discardLabel || ""
                            // Not disabled when nothing finishes the turn: the drop target lives inside.
                            taps: offered
                            onActivated: root.table.clickDiscard()
                            Box {
                                objectName: "glow"
                                visible: ring.offered || landing.lit
                                anchors.fill: parent
                                anchors.margins: -margin
                                margin: 16
                                radius: ring.r
                                color: "transparent"
                                shadows: landing.lit ? root.piles.dropGlow : root.piles.glow
                            }
                            ColourRing {
                                anchors.fill: parent
                                radius: ring.r
                                quarters: root.piles.ringFilled !== true
                                fill: root.piles.ringFilled ? root.piles.ringFill : "transparent"
                            }
                            Item {
                                id: top
                                objectName: "discard"
                                x: ring.pad
                                y: ring.pad
                                width: 1.2 * root.c
                                height: 1.8 * root.c
                                Accessible.role: Accessible.Graphic
                                Accessible.name: root.piles.topName || ""
                                CardPicture { anchors.fill: parent; picture: root.piles.top }
                                SeatMark {
                                    visible: root.piles.topMarked === true
                                    look: root.piles.topMark
                                    x: parent.width - width + 0.35 * width
                                    y: -0.35 * width
                                }
                                HoverHandler { id: topHover }
                                Tip {
                                    visible: topHover.hovered && root.piles.topTip !== undefined
                                    look: root.piles.topTip !== undefined ? root.piles.topTip : ({ text: "", maxWidth: 0 })
                                }
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: ring.r
                                color: "transparent"
                                border.width: 2
                                border.color: "#FBF7EE"
                            }
                            HoverHandler { cursorShape: ring.offered ? Qt.PointingHandCursor : Qt.ArrowCursor }
                            DragLanding {
                                id: landing
                                objectName: "discardLanding"
                                anchors.fill: parent
                                landing: root.table ? root.table.discard : null
                                place: 0
                                fills: false
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.piles.discardCaption || ""
                            textFormat: Text.PlainText
                            font.pixelSize: 0.75 * root.rem
                            color: root.ink
                            opacity: 0.8
                        }
                    }
                }

                ColumnLayout {
                    id: middle
                    // What the draw and discard columns leave of the panel.
                    readonly property real room: column.width - drawColumn.width - discardGroup.width - 2 * pileRow.spacing
                    Layout.alignment: Qt.AlignBottom
                    Layout.fillWidth: false
                    Layout.minimumWidth: root.piles.middleWidth || 0
                    Layout.maximumWidth: Math.max(root.piles.middleWidth || 0, room)
                    spacing: 0.5 * root.rem

                    Rectangle {
                        objectName: "badge"
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: badgeText.implicitWidth + root.rem
                        implicitHeight: badgeText.implicitHeight + 0.25 * root.rem
                        radius: height / 2
                        color: root.piles.badgeFill || "transparent"
                        border.width: 1
                        border.color: "#FBF7EE"
                        Text {
                            id: badgeText
                            anchors.centerIn: parent
                            text: root.piles.badgeText || ""
                            textFormat: Text.PlainText
                            font.pixelSize: 0.875 * root.rem
                            font.weight: Font.Bold
                            color: "white"
                        }
                    }

                    Row {
                        objectName: "owed"
                        visible: root.piles.owed === true
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 0.5 * root.rem
                        Rectangle {
                            id: owedBox
                            anchors.verticalCenter: parent.verticalCenter
                            width: owedPill.implicitWidth + root.rem
                            height: owedPill.implicitHeight
                            radius: height / 2
                            color: root.amber
                            Text {
                                id: owedPill
                                anchors.centerIn: parent
                                text: root.piles.owedPill || ""
                                textFormat: Text.PlainText
                                font.pixelSize: 0.875 * root.rem
                                font.weight: Font.Bold
                                color: "#1D2133"
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, Math.max(0, middle.room - owedBox.width - parent.spacing))
                            wrapMode: Text.Wrap
                            text: root.piles.owedText || ""
                            textFormat: Text.PlainText
                            font.pixelSize: 0.875 * root.rem
                            color: root.ink
                        }
                    }

                    // The colours the lifted wild may name; a click plays it.
                    Row {
                        objectName: "swatches"
                        visible: (root.piles.swatches || []).length > 0
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 8
                        Repeater {
                            model: root.piles.swatches || []
                            Reach {
                                id: swatch
                                objectName: "name-colour-" + modelData.name
                                width: modelData.size
                                height: modelData.size
                                key: "name-colour-" + index
                                label: modelData.tip.text
                                onActivated: root.table.nameColour(modelData.name)
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 0.24 * width
                                    color: modelData.fill
                                    border.width: 2
                                    border.color: "#FBF7EE"
                                    Text {
                                        textFormat: Text.PlainText
                                        anchors.centerIn: parent
                                        text: modelData.symbol
                                        font.pixelSize: Math.max(1, 0.5 * modelData.size)
                                        color: "white"
                                    }
                                }
                                HoverHandler { id: swatchHover; cursorShape: Qt.PointingHandCursor }
                                Tip { visible: swatchHover.hovered; look: modelData.tip }
                            }
                        }
                    }
                }
            }

            // The player's hand, sorted, lifted cards standing higher.
            ColumnLayout {
                objectName: "own"
                visible: root.table !== null && root.table.handShown
                Layout.alignment: Qt.AlignHCenter
                spacing: 0.25 * root.rem
                Text {
                    objectName: "handCaption"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.table ? root.table.hand.caption : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 0.875 * root.rem
                    color: root.ink
                }
                Item {
                    objectName: "hand"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: root.table ? root.table.hand.width : 0
                    implicitHeight: root.table ? root.table.hand.height : 0
                    opacity: root.table ? root.table.hand.opacity : 1
                    Repeater {
                        model: root.table ? root.table.handCards : null
                        Reach {
                            id: card
                            required property var row
                            objectName: "hand-" + row.id
                            x: row.x
                            y: row.y
                            width: row.picture.width
                            height: row.picture.height
                            opacity: row.opacity
                            key: "hand-" + row.id
                            label: row.spoken
                            checkable: true
                            checked: row.lifted
                            readonly property bool lifted: row.lifted
                            // The card's own tap handler counts the clicks.
                            taps: false
                            onActivated: root.table.clickCard(card.row.id, 1)
                            CardPicture { anchors.fill: parent; picture: card.row.picture }
                            Rectangle {
                                objectName: "lifted"
                                visible: card.row.ringed
                                anchors.fill: parent
                                radius: 0.12 * width
                                color: "transparent"
                                border.width: 2
                                border.color: root.amber
                            }
                            HoverHandler { cursorShape: card.row.pointing ? Qt.PointingHandCursor : Qt.ArrowCursor }
                            // Takes the press for itself, so the cards it overlaps do not answer
                            // the same click; a drag of the card still takes over.
                            TapHandler {
                                gesturePolicy: TapHandler.WithinBounds
                                onTapped: root.table.clickCard(card.row.id, tapCount)
                            }
                            CarriedSource {
                                anchors.fill: parent
                                visible: card.row.draggable
                                carrier: card.row.draggable && root.table ? root.table.carrier : null
                                item: card.row.card
                                look: card.row.carried
                                view: carriedView
                                dragLayer: carryLayer
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: ownTag
        Rectangle {
            readonly property var entry: parent && parent.entry ? parent.entry : ({})
            implicitWidth: tagName.implicitWidth + root.rem
            implicitHeight: tagName.implicitHeight + 0.25 * root.rem + 4
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: entry.toPlay ? root.amber : Qt.rgba(0.957, 0.945, 0.918, 0.3)
            Accessible.role: Accessible.StaticText
            Accessible.name: entry.text
            Named { id: tagName; anchors.centerIn: parent; mark: parent.entry.mark; name: parent.entry.text }
        }
    }

    Component {
        id: arrow
        Text {
            id: arrowText
            readonly property var entry: parent && parent.entry ? parent.entry : ({})
            text: entry.text || ""
            textFormat: Text.PlainText
            font.pixelSize: Math.max(1, 0.4 * root.c)
            color: root.ink
            opacity: 0.85
            Accessible.role: Accessible.StaticText
            Accessible.name: entry.tip ? entry.tip.text : ""
            HoverHandler { id: arrowHover }
            Tip {
                visible: arrowHover.hovered
                look: arrowText.entry.tip ? arrowText.entry.tip : ({ text: "", maxWidth: 0 })
            }
        }
    }

    Component {
        id: seat
        Rectangle {
            id: box
            readonly property var entry: parent && parent.entry ? parent.entry : ({})
            implicitWidth: inner.implicitWidth + root.rem
            implicitHeight: inner.implicitHeight + 0.5 * root.rem
            radius: 0.5 * root.rem
            color: "transparent"
            border.width: 2
            border.color: entry.toPlay ? root.amber : "transparent"
            opacity: entry.opacity
            Accessible.role: Accessible.StaticText
            Accessible.name: entry.name + " " + entry.count
            Column {
                id: inner
                anchors.centerIn: parent
                spacing: 0.25 * root.rem
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: box.entry.fanWidth
                    height: box.entry.fanHeight
                    Repeater {
                        model: box.entry.backs
                        CardPicture { x: modelData; picture: box.entry.picture; width: box.entry.picture.width; height: box.entry.picture.height }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 0.25 * root.rem
                    Named { mark: box.entry.mark; name: box.entry.name; room: 10 * root.c }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: box.entry.count
                        font.pixelSize: 0.875 * root.rem
                        color: root.ink
                        opacity: 0.7
                    }
                }
                Rectangle {
                    objectName: "seatBadge"
                    visible: box.entry.badge.length > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: seatBadge.implicitWidth + 0.75 * root.rem
                    height: seatBadge.implicitHeight
                    radius: height / 2
                    color: root.amber
                    Text {
                        id: seatBadge
                        anchors.centerIn: parent
                        text: box.entry.badge
                        textFormat: Text.PlainText
                        font.pixelSize: 0.75 * root.rem
                        font.weight: Font.Bold
                        color: "#1D2133"
                    }
                }
            }
        }
    }

    DragLayer { id: carryLayer; anchors.fill: parent }
}
