import QtQuick
import Morvane.Kit

// The count on the "Your turn" button: plain digits on the accent, in a pill.
Rectangle {
    id: badge
    property string count: "0"
    implicitWidth: Math.max(20, digits.implicitWidth + Theme.rem * 0.5)
    implicitHeight: 20
    radius: 9999
    color: Theme.amber
    Accessible.ignored: true
    Text {
        id: digits
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: badge.count
        color: Theme.page
        font.pixelSize: Theme.rem * 0.75
        font.weight: 700
    }
}
