import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A person in a friends list: the face with its online dot, the name and a second
// line, and the unread count. With `link` the name is its own reachable element, and
// its click stops there.
RowLayout {
    id: named
    property string friendId
    property string name
    property string line
    property int unread: 0
    property bool online: false
    property bool link: false
    property var picture: null
    signal nameClicked()
    // As wide as the face, the whole name or line and the count need.
    readonly property real whole: 32 + spacing + Math.ceil(Math.max(nameText.implicitWidth, lineText.implicitWidth))
                                  + (unreadPill.visible ? spacing + unreadPill.implicitWidth : 0)
    spacing: 0.75 * Theme.rem

    Item {
        Layout.preferredWidth: 32
        Layout.minimumWidth: 32
        Layout.maximumWidth: 32
        Layout.preferredHeight: 32
        Layout.alignment: Qt.AlignVCenter
        Face { size: 32; picture: named.picture; name: named.name }
        OnlineDot {
            objectName: "friend-online-" + named.friendId
            visible: named.online
            x: 32 - width + 2
            y: 32 - height + 2
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        // A lone name would cap the column at its width and move it off the left.
        Layout.maximumWidth: Number.POSITIVE_INFINITY
        Layout.minimumHeight: 42
        Layout.alignment: Qt.AlignVCenter
        spacing: 0
        Item { Layout.fillHeight: true }
        Reach {
            id: nameReach
            Layout.alignment: Qt.AlignLeft
            objectName: named.link ? "friend-name-" + named.friendId : ""
            key: named.link ? "reach-friend-name-" + named.friendId : ""
            label: named.name
            role: named.link ? Accessible.Link : Accessible.StaticText
            enabled: named.link
            taps: false
            // As wide as the name, so that a click beside it is the card's.
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.maximumWidth: Math.ceil(nameText.implicitWidth)
            implicitHeight: nameText.implicitHeight
            onActivated: named.nameClicked()
            Text {
                id: nameText
                objectName: "friend-name-text-" + named.friendId
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: named.name
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                font.underline: named.link && nameArea.containsMouse
            }
            // Takes the click so that the card around the name does not see it.
            MouseArea {
                id: nameArea
                enabled: named.link
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: named.nameClicked()
            }
        }
        Text {
            id: lineText
            objectName: "friend-line-" + named.friendId
            visible: named.line !== ""
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: named.line
            color: Theme.muted
            font.pixelSize: 0.75 * Theme.rem
        }
        Item { Layout.fillHeight: true }
    }
    Pill {
        id: unreadPill
        objectName: "friend-unread-" + named.friendId
        visible: named.unread > 0
        label: String(named.unread)
        rgb: 0x1a62bf
        Layout.alignment: Qt.AlignVCenter
    }
}
