import QtQuick
import Morvane.Cards

// The cards under the pointer while they are dragged: overlapping by 70%, each lifted
// by the large shadow, later ones over earlier ones.
Item {
    id: root
    property var look            // a carriedLook
    width: root.look.width
    height: root.look.height

    Repeater {
        model: root.look.cards
        Shown { x: modelData.x; y: modelData.y; placed: modelData; shade: 2 }
    }
}
