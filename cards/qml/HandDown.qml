import QtQuick
import Morvane.Cards

// A face-down hand fanned like the viewer's, at the bottom of a box 14% taller than a card.
Item {
    id: root
    property int count: 0
    property int design: 0
    property real cardWidth: 60
    property real room: 400
    readonly property var look: Cards.handDown(root.count, root.design, root.cardWidth, root.room)
    width: root.look.width
    height: root.look.height
    implicitWidth: width
    implicitHeight: height

    Repeater {
        model: root.look.backs
        CardView { x: modelData.x; y: modelData.y; picture: modelData.picture }
    }
}
