import QtQuick

// A seat's round mark: its colour, a thin dark rim and its shape in the middle.
Rectangle {
    id: root
    property var look            // a seat MarkLook; none while the seat is not marked
    width: root.look?.size ?? 0
    height: root.look?.size ?? 0
    implicitWidth: width
    implicitHeight: height
    radius: width / 2
    color: root.look?.fill ?? "transparent"
    border.color: root.look?.border ?? "transparent"
    border.width: root.look?.borderWidth ?? 0
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.look?.glyph.text ?? ""
        color: root.look?.glyph.colour ?? "transparent"
        font.pixelSize: Math.max(1, root.look?.glyph.pixelSize ?? 1)
        lineHeight: root.look?.glyph.lineHeight ?? 1
        lineHeightMode: Text.FixedHeight
    }
}
