import QtQuick
import Morvane.Kit
import Morvane

// The stacked bar of finished, claimed, stalled and still-going games.
Item {
    id: stack
    required property var look
    implicitHeight: look.height
    Accessible.role: Accessible.Graphic
    Accessible.name: ""
    AdminStackPainting {
        id: painting
        segments: stack.look.segments
        track: stack.look.track
    }
    Painted {
        anchors.fill: parent
        painting: painting
    }
}
