import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One game type of the game-type table; a click selects the game type.
Reach {
    id: row
    required property var look
    signal chosen(string key)
    objectName: look.id
    key: look.reachId
    label: look.name
    implicitHeight: 40
    implicitWidth: line.implicitWidth
    onActivated: row.chosen(row.look.key)
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? Theme.well : "transparent"
    }
    AdminLine {
        id: line
        anchors.fill: parent
        border: true
        AdminFirst {
            Text {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.maximumWidth: implicitWidth
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.rem * 0.875
                color: Theme.ink
                text: row.look.name
            }
            AdminTags { look: row.look.tags }
            Icon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "chevron-right"
                color: Theme.muted
            }
            Item { Layout.fillWidth: true }
        }
        Repeater {
            model: row.look.cells
            AdminRowCell { required property var modelData; look: modelData }
        }
    }
}
