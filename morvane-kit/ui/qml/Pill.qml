import QtQuick
import Morvane.Kit

// A small label tinted by one colour: the text at full strength, the border at half
// and the fill faint.
Rectangle {
    id: pill
    property string label
    property int rgb: 0
    readonly property var look: Pieces.pill(label, rgb, Theme.dark)
    implicitWidth: text.implicitWidth + 2 * look.paddingX
    implicitHeight: text.implicitHeight + 2 * look.paddingY
    radius: Math.min(look.radius, height / 2)
    color: look.color
    border.width: 1
    border.color: look.borderColor
    Accessible.role: Accessible.StaticText
    Accessible.name: look.label
    Text {
        id: text
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: pill.look.label
        color: pill.look.textColor
        font.pixelSize: pill.look.textSize
        font.weight: pill.look.weight
    }
}
