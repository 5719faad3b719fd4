import QtQuick
import Morvane.Kit
import Morvane

// A computer opponent: a monitor in a round mark.
Box {
    id: mark
    property real size: 32
    width: size
    height: size
    radius: 9999
    gradient: true
    gradientAngle: 160
    gradientStart: Theme.tint
    gradientEnd: Theme.tintDeep
    borderWidth: 1
    borderColor: Theme.line

    Picture {
        anchors.centerIn: parent
        width: Marks.computerIconSize(mark.size)
        height: width
        source: ":/qt/qml/Morvane/assets/app/icons/monitor.svg"
        color: Theme.ink
    }
}
