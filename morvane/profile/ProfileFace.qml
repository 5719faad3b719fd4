import QtQuick
import Morvane.Kit
import Morvane

// A player's round picture, or the first letter of the name at the given size.
Item {
    id: face
    property var picture
    property string name
    property real size: 56
    property real letterSize: 1.25 * Theme.rem
    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    Picture {
        id: shown
        anchors.fill: parent
        image: face.picture
        radius: 9999
        visible: ready
    }
    Box {
        anchors.fill: parent
        visible: !shown.ready
        radius: 9999
        gradient: true
        gradientAngle: 160
        gradientStart: Theme.tint
        gradientEnd: Theme.tintDeep
        borderWidth: 1
        borderColor: Theme.line
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: Marks.avatarLetter(face.name)
            color: Theme.ink
            font.weight: 700
            font.pixelSize: face.letterSize
        }
    }
}
