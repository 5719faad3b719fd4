import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A figure card: the value large, its label, and the note when there is one.
Card {
    id: tile
    required property var look
    label: look.label
    // Grows and shrinks with its row, from nothing.
    implicitWidth: 0
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    Layout.minimumWidth: 0
    implicitHeight: column.implicitHeight + 2 * Theme.rem * 0.75
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.topMargin: Theme.rem * 0.75
        anchors.bottomMargin: Theme.rem * 0.75
        spacing: 0
        Text {
            objectName: "adminTileValue"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.rem * 1.5
            font.weight: Font.DemiBold
            color: Theme.ink
            text: tile.look.value
        }
        Text {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.rem * 0.875
            color: Theme.muted
            text: tile.look.label
        }
        AdminNote {
            objectName: "adminTileNote"
            visible: tile.look.hasNote
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: tile.look.note
        }
        Item { Layout.fillHeight: true }
    }
}
