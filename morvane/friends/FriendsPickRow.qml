import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A row of the list column that shows its item in the detail pane when clicked: a
// group, an invite link or a waiting e-mail invitation. Highlighted while shown and
// on hover.
Reach {
    id: pick
    property string elementId
    property string reachKey
    property bool current: false
    default property alias content: holder.data
    objectName: elementId
    key: reachKey
    implicitHeight: holder.childrenRect.height + 0.5 * Theme.rem
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    Rectangle {
        x: -8
        width: parent.width + 16
        height: parent.height
        radius: 0.5 * Theme.rem
        color: hover.hovered || pick.current ? Theme.well : "transparent"
    }
    Item {
        id: holder
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: childrenRect.height
    }
}
