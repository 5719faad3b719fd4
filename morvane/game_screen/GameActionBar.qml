import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The action bar: the headline with the status chips and the chip group, then the
// button group (the table's actions, the screen's own buttons, the gear and the set
// apart actions behind a separator); one row, or, when the headline does not fit, the
// headline with its own line, the chips under it and the buttons under them.
// Its size and the button group's width go back to the screen, which decides the rows.
Card {
    id: bar
    property GameScreenModel screen: null
    property Item measureRoot: null  // the screen's view: the Moves button's bounds are in it
    signal gearClicked()
    readonly property bool twoRows: screen ? screen.bar.twoRows : false
    readonly property alias gear: gearButton
    label: screen ? screen.bar.headline : ""
    // Held at least as tall as when the player touched the table in this turn.
    implicitHeight: Math.max(grid.implicitHeight + Theme.rem, screen ? screen.bar.holdHeight || 0 : 0)

    onWidthChanged: measured()
    onHeightChanged: measured()
    function measured() { if (screen && width > 0) screen.bar_measured(width, height) }

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 0.5 * Theme.rem
        anchors.bottomMargin: 0.5 * Theme.rem
        columns: bar.twoRows ? 1 : 2
        rowSpacing: 0.5 * Theme.rem
        columnSpacing: 0.75 * Theme.rem

        RowLayout {
            id: headlineRow
            Layout.row: 0
            Layout.column: 0
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            // Alone in its row in two rows, the headline would cap it at its own width.
            Layout.maximumWidth: Number.POSITIVE_INFINITY
            // One line's height in both layouts: a longer headline is set smaller, so the
            // bar and the table under it stay put while the text changes.
            Layout.preferredHeight: 32
            clip: !bar.twoRows
            spacing: 0.75 * Theme.rem
            // The room the headline may take: the row less the status chips and the chip
            // line's gap (the chip group itself gives way). Not the headline's own width,
            // which its look caps: measured that way, a headline once wrapped could stay
            // wrapped with room to spare. In two rows the chip line is under it.
            readonly property real headlineRoom: {
                if (chipLine.parent !== headlineRow) return width
                return width - spacing - chipLine.keptWidth
            }
            onHeadlineRoomChanged: headline.tell()
            Text {
                id: headline
                objectName: "game-headline"
                // Its look follows the screen's measurement of the text in the room it gets.
                readonly property var look: bar.screen ? bar.screen.bar.look : ({})
                Layout.fillWidth: true
                Layout.preferredWidth: bar.twoRows ? -1 : 160
                Layout.maximumWidth: look.maxWidth !== undefined ? look.maxWidth : implicitWidth
                Layout.minimumWidth: 0
                elide: Text.ElideRight
                wrapMode: look.wraps ? Text.Wrap : Text.NoWrap
                maximumLineCount: look.maxLines || 1
                lineHeightMode: Text.FixedHeight
                lineHeight: look.lineHeight || 32
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: bar.screen ? bar.screen.bar.headline : ""
                color: Theme.ink
                font.pixelSize: look.size || Theme.rem * 1.125
                font.weight: 600
                function tell() { if (bar.screen && headlineRow.headlineRoom > 0) bar.screen.headline_room(headlineRow.headlineRoom) }
                onTextChanged: tell()
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // The status chips and the chip group: beside the headline in one row; in two
            // rows the headline has its line to itself and they stand under it.
            RowLayout {
                id: chipLine
                objectName: "bar-chip-line"
                parent: bar.twoRows ? grid : headlineRow
                Layout.row: 1
                Layout.column: 0
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                // Its chips need not fill it: the line still takes the bar's width.
                Layout.maximumWidth: Number.POSITIVE_INFINITY
                Layout.preferredHeight: 32
                visible: !bar.twoRows || statusChips.count > 0 || chips.count > 0 || againChip.count > 0
                spacing: 0.75 * Theme.rem
                // The chips shown whole whatever the room (the status chips and the offer
                // to play again), each with the gap before it; the chip group gives way.
                readonly property real keptWidth: {
                    let w = 0
                    for (const r of [statusChips, againChip])
                        for (let i = 0; i < r.count; ++i) {
                            const c = r.itemAt(i)
                            if (c && c.visible) w += spacing + c.width
                        }
                    return w
                }
                onKeptWidthChanged: if (bar.screen) bar.screen.chips_measured(keptWidth)
                Repeater {
                    id: statusChips
                    model: bar.screen ? bar.screen.barStatus : null
                    delegate: BarChip { Layout.preferredHeight: 32 }
                }
                Item {
                    id: chipGroup
                    objectName: "bar-chips"
                    // Beside the headline it takes the room left; on a line of its own it
                    // takes what its chips need, so the offer to play again follows them.
                    Layout.fillWidth: !bar.twoRows
                    Layout.preferredWidth: bar.twoRows ? Math.min(chipsWidth, Math.max(0, chipLine.width - chipLine.keptWidth - chipLine.spacing)) : 0
                    Layout.minimumWidth: 0
                    readonly property real chipsWidth: {
                        let w = 0
                        for (let i = 0; i < chips.count; ++i) {
                            const c = chips.itemAt(i)
                            if (c) w += (i > 0 ? chipFlow.spacing : 0) + c.implicitWidth
                        }
                        return w
                    }
                    Layout.preferredHeight: 32
                    visible: !bar.twoRows || chips.count > 0
                    clip: true
                    // The chips wrap onto a second line that the clip hides, so each chip
                    // is shown whole or not at all.
                    Flow {
                        id: chipFlow
                        width: parent.width
                        spacing: 0.75 * Theme.rem
                        Repeater {
                            id: chips
                            model: bar.screen ? bar.screen.barChips : null
                            // A first chip wider than the room has the line to itself: not shown.
                            delegate: BarChip {
                                shown: y < 1 && x + width <= chipFlow.width + 0.5
                            }
                        }
                    }
                }
                Repeater {
                    id: againChip
                    model: bar.screen ? bar.screen.barAgain : null
                    delegate: BarChip {
                        objectName: "bar-again"
                        Layout.preferredHeight: 32
                        Layout.minimumWidth: implicitWidth
                    }
                }
                // The room the chips leave on a line of their own, at its end.
                Item { Layout.fillWidth: bar.twoRows; visible: bar.twoRows }
            }
        }

        // In one line where the card has room; a card narrower than its buttons (a
        // small board with a question open) wraps them rather than let them run out.
        Flow {
            id: buttons
            objectName: "bar-buttons"
            Layout.row: bar.twoRows ? 2 : 0
            Layout.column: bar.twoRows ? 0 : 1
            readonly property real lineWidth: {
                let w = 0, n = 0
                for (let i = 0; i < children.length; ++i) {
                    const c = children[i]
                    if (c.visible && c.width > 0) { w += c.width; ++n }
                }
                return w + Math.max(0, n - 1) * spacing
            }
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.preferredWidth: lineWidth
            Layout.minimumWidth: Math.min(lineWidth, grid.width)
            Layout.maximumWidth: grid.width
            Layout.preferredHeight: implicitHeight
            spacing: 0.5 * Theme.rem
            onLineWidthChanged: if (bar.screen && lineWidth > 0) bar.screen.buttons_measured(lineWidth)

            Repeater {
                model: bar.screen ? bar.screen.barButtons : null
                delegate: BarButton {
                    id: one
                    onPressed: (id) => bar.screen.press(id)
                    function told() {
                        if (row.id !== "moves" || !bar.measureRoot) return
                        const p = one.mapToItem(bar.measureRoot, 0, 0)
                        bar.screen.moves_measured(p.x, p.y, width, height)
                    }
                    onXChanged: told()
                    onWidthChanged: told()
                    Component.onCompleted: told()
                }
            }
            Button {
                id: gearButton
                elementId: "settings"
                variant: "ghost"
                iconName: "settings"
                radius: 9999
                highlighted: bar.screen ? bar.screen.gearOpen : false
                // No tooltip: the name is for assistive technology only.
                Accessible.name: bar.screen ? bar.screen.gearWords.gameLink : ""
                onClicked: bar.gearClicked()
            }
            RowLayout {
                objectName: "bar-apart"
                visible: apart.count > 0
                spacing: 0.5 * Theme.rem
                Item { Layout.preferredWidth: 0.25 * Theme.rem }  // set apart by 0.75 rem more
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22.4
                    color: Theme.line
                }
                Repeater {
                    id: apart
                    model: bar.screen ? bar.screen.barApart : null
                    delegate: BarButton {
                        onPressed: (id) => bar.screen.press(id)
                    }
                }
            }
        }
    }
}
