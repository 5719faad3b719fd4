import QtQuick
import Morvane.Kit

// A row's detail line: its parts after one another, the first cut with an ellipsis
// when the line is short of room, every later part whole after a middle dot. With
// too little room for the first part it is left out, with its dot; a later part that
// still does not fit is cut too, so nothing runs past the line's end.
Item {
    id: line
    property var parts: []
    // The whole line, shown on hover; empty: no tip.
    property string tip: ""
    // The later parts with their dots, at their own widths.
    readonly property real rest: {
        let width = 0
        for (let i = 1; i < shown.count; ++i) {
            const item = shown.itemAt(i)
            if (item) width += item.wholeWidth
        }
        return width
    }
    // Cut to a few letters the first part would say nothing: it then goes.
    readonly property real head: shown.count > 0 && shown.itemAt(0) ? shown.itemAt(0).wholeWidth : 0
    readonly property bool headShown: parts.length < 2 || width - rest >= Math.min(head, 5 * Theme.rem)
    visible: parts.length > 0
    clip: true
    implicitWidth: head + rest
    implicitHeight: row.implicitHeight

    Row {
        id: row
        Repeater {
            id: shown
            model: line.parts
            Row {
                id: part
                required property string modelData
                required property int index
                readonly property real wholeWidth: (index > 0 ? dot.implicitWidth : 0) + text.implicitWidth
                visible: index > 0 || line.headShown
                Text {
                    id: dot
                    textFormat: Text.PlainText
                    visible: part.index > 1 || (part.index === 1 && line.headShown)
                    text: "\u00a0\u00b7 "
                    color: Theme.muted
                    font.pixelSize: 0.75 * Theme.rem
                }
                Text {
                    id: text
                    width: Math.max(0, Math.min(implicitWidth, part.index === 0 ? line.width - line.rest
                                                                                : line.width - part.x - (dot.visible ? dot.width : 0)))
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    text: part.modelData
                    color: Theme.muted
                    font.pixelSize: 0.75 * Theme.rem
                }
            }
        }
    }
    HoverHandler { id: hover; enabled: line.tip !== "" }
    Tip {
        look: ({ text: line.tip, maxWidth: 360 })
        visible: hover.hovered
    }
}
