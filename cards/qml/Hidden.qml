import QtQuick
import Morvane.Kit
import Morvane.Cards

// A small face-down hand with the number of cards on a dark badge.
Item {
    id: root
    property int count: 0
    property int design: 0
    property bool vertical: false
    property real cardWidth: 60
    readonly property var look: Cards.hidden(root.count, root.design, root.vertical, root.cardWidth)
    width: root.look.width
    height: root.look.height
    implicitWidth: width
    implicitHeight: height

    Repeater {
        model: root.look.backs
        CardView { x: modelData.x; y: modelData.y; picture: modelData.picture }
    }
    Rectangle {
        objectName: "badge"
        visible: root.look.badge
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 4
        anchors.bottomMargin: 4
        width: badgeText.implicitWidth + Theme.rem * 0.5
        height: badgeText.implicitHeight
        radius: Theme.rem * 0.375
        color: Qt.rgba(0, 0, 0, 0.6)
        Text {
            id: badgeText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: root.look.count
            font.pixelSize: Theme.rem * 0.75
            color: "#F4F1EA"
            wrapMode: Text.NoWrap
        }
    }
}
