import QtQuick
import Morvane.Kit

// Where a picture is not there: a neutral circle with a person in it.
Rectangle {
    id: standIn
    property real size: 56
    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    radius: 9999
    color: Theme.surface
    border.width: 1
    border.color: Theme.line
    Image {
        anchors.centerIn: parent
        width: Math.round(standIn.size * 0.45)
        height: width
        sourceSize: Qt.size(width, height)
        source: "image://assets/icons/user.svg?c=" + encodeURIComponent(Theme.muted.toString())
    }
}
