import QtQuick
import Morvane.Kit
import Morvane

// A round badge with the initial of an invited address, where a face would be.
Rectangle {
    id: badge
    property string email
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
    Text {
        objectName: "invited-initial"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: FriendBadges.initial(badge.email)
        color: badge.tone
        font.weight: 700
        font.pixelSize: Math.round(badge.size * 0.42)
    }
}
