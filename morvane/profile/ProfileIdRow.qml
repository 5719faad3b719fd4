import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The player id in its box, and its copy button when there is an id.
RowLayout {
    id: row
    required property var page
    property string playerId
    spacing: 0.5 * Theme.rem
    ProfileMuted {
        text: row.page.words.playerId
        wrapMode: Text.NoWrap
    }
    Rectangle {
        objectName: "player-id"
        implicitWidth: code.implicitWidth + Theme.rem
        implicitHeight: code.implicitHeight + 0.25 * Theme.rem
        radius: 0.375 * Theme.rem
        color: Theme.page
        border.width: 1
        border.color: Theme.line
        Text {
            id: code
            anchors.centerIn: parent
            text: row.playerId
            textFormat: Text.PlainText
            color: Theme.ink
            font.pixelSize: 0.875 * Theme.rem
            font.weight: 600
        }
    }
    Button {
        elementId: "copy-player-id"
        visible: row.playerId !== ""
        size: "small"
        variant: "ghost"
        text: row.page.words.copy
        leftPadding: 0.75 * Theme.rem + 20
        onClicked: row.page.copy_id()
        Image {
            x: 0.5 * Theme.rem
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            sourceSize: Qt.size(14, 14)
            source: "image://assets/icons/copy.svg?c=" + encodeURIComponent(Theme.ink.toString())
        }
    }
}
