import QtQuick
import Morvane

// A game type without a logo: its first letter on a colour of its own.
Rectangle {
    id: tile
    property string seed
    property string label
    property real size: 32
    width: size
    height: size
    radius: 0.22 * size
    color: Marks.tileColor(seed)

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: Marks.tileLetter(tile.label)
        color: "#F4F1EA"
        font.weight: 700
        font.pixelSize: Math.max(1, tile.size / 2)
        lineHeight: tile.size / 2
        lineHeightMode: Text.FixedHeight
        verticalAlignment: Text.AlignVCenter
    }
}
