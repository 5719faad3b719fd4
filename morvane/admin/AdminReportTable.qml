import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One game-type table of the service report: the head, a row per game type and the
// whole service's line on the faint fill.
Card {
    id: card
    required property var look
    signal chosen(string key)
    // The names keep about nine rem beside the fixed cells and the lines' sides; a card
    // narrower than that scrolls the table sideways.
    readonly property real least: Theme.rem * 11 + (look.widths ?? []).reduce((sum, w) => sum + w, 0)
    label: look.first
    implicitHeight: table.implicitHeight
    AdminAcross {
        id: table
        objectName: "adminReportAcross"
        width: parent.width
        least: card.least
        AdminHeadRow {
            Layout.fillWidth: true
            first: card.look.first; heads: card.look.heads; widths: card.look.widths
        }
        Repeater {
            model: card.look.rows
            AdminGameTypeRow {
                required property var modelData
                look: modelData
                Layout.fillWidth: true
                onChosen: (key) => card.chosen(key)
            }
        }
        // The closing line on the faint fill, rounded with the card's lower corners.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: whole.implicitHeight
            color: Theme.well
            radius: card.radius
            Rectangle { width: parent.width; height: parent.radius; color: Theme.well }
            AdminCellsRow {
                id: whole
                width: parent.width
                look: card.look.whole
            }
        }
    }
}
