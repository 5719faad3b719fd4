import QtQuick

// A seat's round mark: its colour, a thin dark rim and its shape in the middle.
Rectangle {
    id: root
    property var look            // a seat MarkLook
    width: root.look.size
    height: root.look.size
    implicitWidth: width
    implicitHeight: height
    radius: width / 2
    color: root.look.fill
    border.color: root.look.border
    border.width: root.look.borderWidth
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.look.glyph.text
        color: root.look.glyph.colour
        font.pixelSize: Math.max(1, root.look.glyph.pixelSize)
        lineHeight: root.look.glyph.lineHeight
        lineHeightMode: Text.FixedHeight
    }
}
