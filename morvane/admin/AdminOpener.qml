import QtQuick
import Morvane.Kit
import Morvane

// A player of the invite tree that opens their place when clicked; the caller lays out
// what it shows inside. The hover only fills the background.
Reach {
    id: opener
    required property Admin admin
    required property var node
    default property alias content: inside.data
    property color hoverColor: Theme.well
    objectName: node.reachId
    key: node.reachId
    label: node.name
    implicitWidth: inside.childrenRect.width
    implicitHeight: inside.childrenRect.height
    onActivated: admin.openInvites(node.code)
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: Theme.rem * 0.25
        color: opener.hoverColor
        visible: hover.hovered
    }
    Item {
        id: inside
        anchors.fill: parent
    }
}
