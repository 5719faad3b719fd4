import QtQuick
import Morvane.Kit

// The mark of a lit board place, filling the place it is put in: a held ring, a dot
// on an empty target, a ring in a ring on an occupied one, or nothing.
//   HighlightMark { anchors.fill: parent; lit: table.litAt(cell); occupied: hasPiece }
Item {
    id: mark
    property int lit: 0
    property bool occupied: false
    // The side of the square place; the item's own width unless set.
    property real size: width
    readonly property var look: Highlight.mark(lit, occupied, size)
    readonly property bool shown: look.kind !== "none"

    Rectangle {
        objectName: "highlightMark"
        visible: mark.shown
        x: mark.look.inset
        y: mark.look.inset
        width: mark.look.diameter
        height: mark.look.diameter
        radius: mark.look.radius
        color: mark.look.fill
        border.width: mark.look.borderWidth
        border.color: mark.look.border
        Rectangle {
            visible: mark.look.kind === "ringed"
            anchors.fill: parent
            radius: mark.look.radius
            color: "transparent"
            border.width: mark.look.innerWidth
            border.color: mark.look.inner
        }
    }
}
