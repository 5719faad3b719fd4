import QtQuick
import Morvane.Cards

// A face-up card, with the gold trump pip on its left edge when it is a trump.
Item {
    id: root
    property var placed             // a placedCard
    property int shade: 1
    readonly property var pipLook: Cards.pip(root.width)
    width: root.placed.picture.width
    height: root.placed.picture.height

    CardView { picture: root.placed.picture; shade: root.shade }
    Rectangle {
        objectName: "pip"
        visible: root.placed.pip
        x: root.pipLook.left
        y: root.pipLook.top
        width: root.pipLook.size
        height: root.pipLook.size
        radius: width / 2
        color: root.pipLook.fill
        border.color: root.pipLook.border
        border.width: 1
    }
}
