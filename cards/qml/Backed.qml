import QtQuick
import Morvane.Cards

// A dimmed card sits on felt at 0.55 opacity, so that the cards beneath it in a fan do
// not show through; any other light leaves the card as it is.
Item {
    id: root
    property int lit: 0
    property color felt: "#1F5540"
    readonly property var look: Cards.backed(root.lit, root.felt, root.width)
    default property alias content: holder.data
    width: holder.children.length > 0 ? holder.children[0].width : 0
    height: holder.children.length > 0 ? holder.children[0].height : 0

    Rectangle {
        objectName: "backing"
        anchors.fill: parent
        visible: root.look.backed
        color: root.look.felt
        radius: root.look.radius
    }
    Item { id: holder; anchors.fill: parent; opacity: root.look.opacity }
}
