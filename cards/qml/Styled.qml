import QtQuick
import Morvane.Kit
import Morvane.Cards

// A card of the viewer's that takes clicks whatever its light. A card that may be
// picked up shows the pointing hand; the lifted one also gets an amber border. Named
// by its `label` (the card's spoken name), it is a tab stop and a button whose checked
// state is its being lifted; Enter or Space click it once.
Reach {
    id: root
    property int lit: 0
    readonly property var look: Cards.styled(root.lit)
    readonly property bool lifted: root.lit === 2
    default property alias content: holder.data
    // point: the event point; count: 1 for a click, 2 for a double click. A click from
    // the keyboard has `keyboard` set on its point.
    signal clicked(var point, int count)
    width: holder.children.length > 0 ? holder.children[0].width : 0
    height: holder.children.length > 0 ? holder.children[0].height : 0
    key: label
    checkable: true
    checked: lifted
    // The card's own tap handler counts the clicks.
    taps: false
    onActivated: root.clicked({ position: Qt.point(width / 2, height / 2),
                                scenePosition: mapToItem(null, width / 2, height / 2), keyboard: true }, 1)

    Item { id: holder; anchors.fill: parent }
    Rectangle {
        objectName: "lifted"
        anchors.fill: parent
        visible: root.look.borderWidth > 0
        color: "transparent"
        border.color: root.look.border
        border.width: root.look.borderWidth
        radius: 0.08 * root.width
    }
    HoverHandler {
        objectName: "hover"
        cursorShape: root.look.pointing ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    // Takes the press for itself, so the cards it overlaps in a fan and the table
    // under it do not answer the same click; a drag of the card still takes over.
    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: (point, button) => root.clicked(point, tapCount)
    }
}
