import QtQuick
import Morvane.Kit

// How much of a ceiling or cap is used: the alert colour once it is reached.
Rectangle {
    property real fill: 0
    property bool full: false
    implicitHeight: 8
    radius: 4
    color: Theme.well
    clip: true
    Rectangle {
        objectName: "adminAiMeterFill"
        width: parent.width * parent.fill
        height: parent.height
        radius: 4
        color: parent.full ? Theme.red : Theme.amber
    }
}
