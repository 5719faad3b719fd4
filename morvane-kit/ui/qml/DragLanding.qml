import QtQuick
import Morvane.Kit

// Makes the item it fills a drop target of the table's `landing`, at `place`. Only drags
// of the landing's kind reach it; it lights with the amber drop fill while an item the
// table accepts hovers over it, and hands a drop to the table whether lit or not.
DropArea {
    id: target
    property Landing landing: null
    property var place
    // Draws the drop fill itself; off when the caller styles the place from `lit`.
    property bool fills: true
    property real radius: 0
    readonly property Carried hovering: containsDrag ? drag.source : null
    readonly property bool lit: hovering !== null && landing !== null
                                && (landing.revision, landing.accepts(hovering, place))

    keys: landing ? landing.keys : ["carried:"]
    onDropped: (drop) => {
        if (landing && landing.dropped(drop.source, place)) drop.accept()
    }
    onPositionChanged: (drag) => {
        if (landing) landing.over(drag.source, place, Qt.point(drag.x, drag.y), Qt.size(width, height))
    }
    Rectangle {
        objectName: "dropFill"
        anchors.fill: parent
        visible: target.fills && target.lit
        radius: target.radius
        color: Highlight.dropFill
    }
}
