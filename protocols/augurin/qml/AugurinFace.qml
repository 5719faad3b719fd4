import QtQuick
import Morvane.Kit
import Morvane.Cards

// An Augurin card face up as the table describes it: the corner index (text over an
// optional pip), the centre sign, the paper or the Joker's gradient, the edge, and the
// gold trump pip on a card of the trump suit.
Item {
    id: root
    property var face: ({ width: 0, height: 0 })
    property int shade: 1   // 0 no shadow, 1 the small one, 2 the large one of a carried card
    readonly property var pipLook: Cards.pip(root.width)
    width: root.face.width
    height: root.face.height

    Box {
        anchors.fill: parent
        anchors.margins: -margin
        margin: root.shade === 0 ? 0 : (root.shade === 2 ? 24 : 8)
        shadows: root.shade === 0 ? [] : (root.shade === 2 ? "large" : "small")
        radius: root.face.radius || 0
        color: root.face.paper || "transparent"
        gradient: root.face.gradient === true
        gradientAngle: 160
        gradientStart: root.face.from || "transparent"
        gradientEnd: root.face.to || "transparent"
        borderColor: root.face.edge || "transparent"
        borderWidth: 1
    }
    Column {
        x: root.face.cornerLeft || 0
        y: root.face.cornerTop || 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: root.face.corner || ""
            font.pixelSize: Math.max(1, root.face.cornerSize || 1)
            font.weight: Font.Bold
            lineHeight: 1.0
            color: root.face.ink || "black"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: (root.face.pip || "") !== ""
            textFormat: Text.PlainText
            text: root.face.pip || ""
            font.pixelSize: Math.max(1, root.face.pipSize || 1)
            font.weight: Font.Bold
            lineHeight: 1.0
            color: root.face.ink || "black"
        }
    }
    Text {
        width: root.width
        y: root.face.centreTop || 0
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: root.face.centre || ""
        font.pixelSize: Math.max(1, root.face.centreSize || 1)
        font.weight: Font.Bold
        lineHeight: 1.0
        color: root.face.ink || "black"
    }
    Rectangle {
        objectName: "pip"
        visible: root.face.trump === true
        x: root.pipLook.left
        y: root.pipLook.top
        width: root.pipLook.size
        height: root.pipLook.size
        radius: width / 2
        color: root.pipLook.fill
        border.color: root.pipLook.border
        border.width: 1
    }
}
