import QtQuick
import Morvane

// A game type's logo, or its letter tile while there is none or it does not decode.
Item {
    id: logo
    property var picture
    property string seed
    property string label
    property real size: 32
    width: size
    height: size

    Picture {
        id: shown
        anchors.fill: parent
        image: logo.picture
        radius: 0.22 * logo.size
        visible: ready
    }
    Rectangle {
        anchors.fill: parent
        visible: shown.ready
        color: "transparent"
        radius: 0.22 * logo.size
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.22)
    }
    LetterTile {
        anchors.fill: parent
        seed: logo.seed
        label: logo.label
        size: logo.size
        visible: !shown.ready
    }
}
