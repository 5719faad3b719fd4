import QtQuick
import Morvane.Kit
import Morvane

// The pulse around the "Your turn" button, drawn behind the item it fills. Frames are
// asked for only while the glow animates.
Item {
    id: halo
    required property Glow glow
    property real radius: Theme.rem * 0.5
    anchors.fill: parent
    z: -1
    Box {
        anchors.fill: parent
        anchors.margins: -margin
        margin: 24
        radius: halo.radius
        shadows: halo.glow.shadows
    }
    FrameAnimation {
        running: halo.glow.animating
        onTriggered: halo.glow.frame()
    }
}
