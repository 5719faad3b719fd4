import QtQuick
import Morvane.Kit

// A round badge with a chain link: an invite link, where a face would be.
Rectangle {
    id: badge
    property color tone: Theme.muted
    property real size: 32
    width: size
    height: size
    radius: 9999
    color: "transparent"
    border.width: 1
    border.color: tone
    Accessible.role: Accessible.Graphic
    Accessible.ignored: true
    Image {
        anchors.centerIn: parent
        width: Math.round(badge.size / 2)
        height: width
        sourceSize: Qt.size(width, height)
        source: "image://assets/icons/link.svg?c=" + encodeURIComponent(badge.tone.toString())
    }
}
