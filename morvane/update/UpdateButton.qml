import QtQuick
import Morvane.Kit

// A button of the update views; filled for the main action, outlined otherwise.
Rectangle {
    id: button
    property string label
    property bool filled: true
    signal pressed
    implicitWidth: text.implicitWidth + 2 * Theme.rem
    implicitHeight: 2.25 * Theme.rem
    radius: 0.5 * Theme.rem
    color: filled ? "#5AA9E6" : "transparent"
    border.width: filled ? 0 : 1
    border.color: Theme.line

    Text {
        id: text
        anchors.centerIn: parent
        text: button.label
        color: button.filled ? "#ffffff" : Theme.ink
        font.pixelSize: 0.875 * Theme.rem
        font.weight: 600
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.pressed() }
}
