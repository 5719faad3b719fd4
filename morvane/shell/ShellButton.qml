import QtQuick
import Morvane.Kit

// A labelled button of the shell's pages: a tab stop under its element id.
Reach {
    id: button
    property string label
    property bool filled: false
    key: objectName
    implicitWidth: text.implicitWidth + 2 * Theme.rem
    implicitHeight: 2.25 * Theme.rem
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.activated()

    Rectangle {
        anchors.fill: parent
        radius: 0.5 * Theme.rem
        color: button.filled ? Theme.blue : hover.hovered ? Theme.well : "transparent"
        border.width: button.filled ? 0 : 1
        border.color: Theme.line
    }
    Text {
        id: text
        anchors.centerIn: parent
        text: button.label
        color: button.filled ? "#ffffff" : Theme.ink
        font.pixelSize: 0.875 * Theme.rem
        font.weight: 600
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
}
