import QtQuick
import Morvane.Kit

// A man or king of side `side` px: the disc, and the amber ring of a king. Raised, it
// is the piece under the pointer: the large shadow in place of the small one.
Item {
    id: piece
    property bool dark: false
    property bool king: false
    property color rim: "black"
    property real side: 0
    property bool raised: false
    width: side
    height: side

    Box {
        readonly property real room: 16
        x: piece.side * 0.11 - room
        y: x
        width: piece.side * 0.78 + 2 * room
        height: width
        margin: room
        radius: 9999
        color: piece.dark ? "#4d453d" : "#fffaf0"
        borderColor: piece.dark ? piece.rim : "#a99d86"
        borderWidth: 2
        shadows: piece.raised ? "large" : "small"
    }
    Rectangle {
        visible: piece.king
        objectName: "kingRing"
        width: piece.side * 0.4056
        height: width
        anchors.centerIn: parent
        radius: width / 2
        color: "transparent"
        border.width: Math.max(piece.side * 0.05, 2)
        border.color: "#f0a13a"
    }
}
