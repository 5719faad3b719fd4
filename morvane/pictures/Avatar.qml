import QtQuick
import Morvane.Kit
import Morvane

// A player without a picture: the first letter of the name.
Box {
    id: avatar
    property string name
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

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: Marks.avatarLetter(avatar.name)
        color: Theme.ink
        font.weight: 700
        font.pixelSize: Theme.rem
    }
}
