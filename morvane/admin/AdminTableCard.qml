import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A card of a title, a note, a head line and rows of fixed-width cells; the empty note
// stands in for the head and rows when there are none.
Card {
    id: card
    required property var look
    label: look.title
    implicitHeight: column.implicitHeight + 2 * Theme.rem
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.25
        Text {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            font.weight: Font.DemiBold
            color: Theme.ink
            text: card.look.title
        }
        AdminNote {
            visible: text !== ""
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.rem * 0.5
            text: card.look.note
        }
        AdminNote {
            visible: card.look.hasEmpty
            Layout.fillWidth: true
            text: card.look.empty
        }
        // The first column keeps about eight rem beside the fixed cells.
        AdminAcross {
            visible: !card.look.hasEmpty
            Layout.fillWidth: true
            spacing: column.spacing
            least: Theme.rem * 8 + (card.look.head?.cells ?? []).reduce((sum, c) => sum + c.width, 0)
            AdminCohortRow {
                Layout.fillWidth: true
                look: card.look.head
                head: true
            }
            Repeater {
                model: card.look.rows
                AdminCohortRow {
                    required property var modelData
                    look: modelData
                    Layout.fillWidth: true
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
