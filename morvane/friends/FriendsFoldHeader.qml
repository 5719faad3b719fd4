import QtQuick
import Morvane.Kit
import Morvane

// A folding section's header in the friends list: the heading with its count and a
// chevron that points down while the section is unfolded.
Item {
    id: fold
    property string elementId
    property string reachKey
    property string label
    property bool open: false
    signal toggled()
    implicitHeight: 1.75 * Theme.rem

    Reach {
        objectName: fold.elementId
        key: fold.reachKey
        label: fold.label
        checkable: true
        checked: fold.open
        width: row.implicitWidth
        height: fold.height
        onActivated: fold.toggled()
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0.25 * Theme.rem
            FriendSubheading { anchors.verticalCenter: parent.verticalCenter; label: fold.label }
            Icon {
                objectName: fold.elementId + "-chevron"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: fold.open ? "chevron-down" : "chevron-right"
                color: Theme.muted
            }
        }
    }
}
