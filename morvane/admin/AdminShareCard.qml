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
    // As wide as its widest row or title; the caller may give it less.
    implicitWidth: column.implicitWidth + 2 * Theme.rem
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.topMargin: Theme.rem * 0.75
        anchors.bottomMargin: Theme.rem * 0.75
        spacing: Theme.rem * 0.25
        Text {
            id: title
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(titleWidth.advanceWidth)
            Layout.minimumWidth: 0
            TextMetrics { id: titleWidth; font: title.font; text: title.text }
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
