import QtQuick
import Morvane.Cards

// A card with a yellow ring on its outline.
Item {
    id: root
    property bool on: true
    readonly property var look: Cards.mark(root.width)
    default property alias content: holder.data
    width: holder.children.length > 0 ? holder.children[0].width : 0
    height: holder.children.length > 0 ? holder.children[0].height : 0

    Item { id: holder; anchors.fill: parent }
    Rectangle {
        objectName: "ring"
        anchors.fill: parent
        visible: root.on
        color: "transparent"
        border.color: root.look.colour
        border.width: root.look.width
        radius: root.look.radius
    }
}
