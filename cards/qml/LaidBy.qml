import QtQuick

// The dot of the seat that laid a card, across the top right corner of the card it
// is placed in.
SeatDot {
    id: root
    property var laid            // a laidByLook
    look: root.laid.mark
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.topMargin: root.laid.top
    anchors.rightMargin: root.laid.right
}
