import QtQuick
import Morvane.Kit
import Morvane

// One of the three computer characters in today's dress, in a round mark.
Box {
    id: mark
    property int character: 0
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
        width: Marks.characterArtSize(mark.size)
        height: width
        radius: width / 2
        image: Marks.art(mark.character, true)
    }
}
