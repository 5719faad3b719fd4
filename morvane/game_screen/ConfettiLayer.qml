import QtQuick
import Morvane
import Morvane.Kit

// The celebration's confetti over the table, drawn by the screen's painting while
// the celebration lasts.
Item {
    id: layer
    property GameScreenModel screen: null
    visible: screen !== null && screen.celebrating >= 0
    FrameAnimation {
        running: layer.visible
        onTriggered: layer.screen.celebration_frame()
    }
    Painted {
        anchors.fill: parent
        painting: layer.screen ? layer.screen.confetti : null
    }
}
