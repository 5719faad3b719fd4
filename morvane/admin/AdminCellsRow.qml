import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A table line of a name, its pills and an optional chevron, then its cells: a game
// type's row, or the whole service's under them.
AdminLine {
    id: line
    required property var look
    property bool chevron: false
    AdminFirst {
        id: first
        Text {
            id: name
            // The only grower of the column, up to its whole text: a long name is cut.
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(whole.advanceWidth)
            Layout.maximumWidth: Math.ceil(whole.advanceWidth)
            Layout.minimumWidth: 0
            // The width of the whole text, which an elided text no longer reports.
            TextMetrics { id: whole; font: name.font; text: name.text }
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            color: Theme.ink
            text: line.look.name
        }
        // The pills give way before the name is cut to less than a few letters.
        AdminTags {
            id: pills
            look: line.look.tags
            visible: first.width - (line.chevron ? 16 : 0) - 2 * first.spacing - implicitWidth
                     >= Math.min(whole.advanceWidth, Theme.rem * 5)
        }
        Icon {
            visible: line.chevron
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: "chevron-right"
            color: Theme.muted
        }
        // Takes what the texts leave, so the cells keep their columns.
        Item { Layout.fillWidth: true; Layout.preferredWidth: 0; Layout.minimumWidth: 0 }
    }
    Repeater {
        model: line.look.cells
        AdminRowCell { required property var modelData; look: modelData }
    }
}
