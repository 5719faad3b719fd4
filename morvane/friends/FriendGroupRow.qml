import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A chat group in a friends list: the group circle, the name and the unread count.
RowLayout {
    id: group
    property string groupId
    property string name
    property int unread: 0
    spacing: 0.75 * Theme.rem

    Rectangle {
        objectName: "group-circle-" + group.groupId
        Layout.preferredWidth: 32
        Layout.minimumWidth: 32
        Layout.maximumWidth: 32
        Layout.preferredHeight: 32
        Layout.alignment: Qt.AlignVCenter
        radius: 9999
        color: Theme.well
        Image {
            anchors.centerIn: parent
            width: 16
            height: 16
            sourceSize: Qt.size(16, 16)
            source: "image://assets/icons/users.svg?c=" + encodeURIComponent(Theme.muted.toString())
        }
    }
    Text {
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.minimumHeight: 42
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        text: group.name
        color: Theme.ink
        font.pixelSize: 0.875 * Theme.rem
    }
    Pill {
        visible: group.unread > 0
        label: String(group.unread)
        rgb: 0x1a62bf
        Layout.alignment: Qt.AlignVCenter
    }
}
