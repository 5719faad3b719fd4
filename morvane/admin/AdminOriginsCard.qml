import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The report's table of where accounts came from, and its note under the card.
ColumnLayout {
    id: origins
    required property var look
    spacing: Theme.rem * 0.5
    Card {
        Layout.fillWidth: true
        label: origins.look.first
        implicitHeight: table.implicitHeight
        ColumnLayout {
            id: table
            width: parent.width
            spacing: 0
            AdminHeadRow {
                Layout.fillWidth: true
                first: origins.look.first; heads: origins.look.heads; widths: origins.look.widths
            }
            Repeater {
                model: origins.look.rows
                AdminOriginRow { required property var modelData; look: modelData; Layout.fillWidth: true }
            }
        }
    }
    AdminNote { Layout.fillWidth: true; text: origins.look.note }
}
