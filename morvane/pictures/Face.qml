import QtQuick
import Morvane

// A player's round picture, or the letter avatar when there is none or it does not
// decode.
Item {
    id: face
    property var picture
    property string name
    property real size: 32
    width: size
    height: size

    Picture {
        id: shown
        anchors.fill: parent
        image: face.picture
        radius: 9999
        visible: ready
    }
    Avatar {
        anchors.fill: parent
        name: face.name
        size: face.size
        visible: !shown.ready
    }
}
