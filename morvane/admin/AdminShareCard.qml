import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A card of shares: its title over one row per item.
Card {
    id: card
    required property var look
    label: look.title
    implicitHeight: column.implicitHeight + 2 * Theme.rem * 0.75
    implicitWidth: 320
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.topMargin: Theme.rem * 0.75
        anchors.bottomMargin: Theme.rem * 0.75
        spacing: Theme.rem * 0.25
        Text {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.bottomMargin: Theme.rem * 0.25
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            font.weight: Font.DemiBold
            color: Theme.ink
            text: card.look.title
        }
        Repeater {
            model: card.look.rows
            AdminShareRow { required property var modelData; look: modelData; Layout.fillWidth: true }
        }
    }
}
