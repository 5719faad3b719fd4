import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One origin of the table of where accounts came from.
AdminLine {
    id: origin
    required property var look
    border: look.border
    Accessible.role: Accessible.Row
    Accessible.name: look.name
    AdminFirst {
        Text {
            id: name
            // Grows up to its whole text; a long name is cut.
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(nameWhole.advanceWidth)
            Layout.maximumWidth: Math.ceil(nameWhole.advanceWidth)
            Layout.minimumWidth: 0
            // The width of the whole text, which an elided text no longer reports.
            TextMetrics { id: nameWhole; font: name.font; text: name.text }
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            color: Theme.ink
            text: origin.look.name
        }
        Text {
            id: tag
            visible: origin.look.tag !== ""
            // Cut before the name is.
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(tagWhole.advanceWidth)
            Layout.maximumWidth: Math.ceil(tagWhole.advanceWidth)
            Layout.minimumWidth: 0
            TextMetrics { id: tagWhole; font: tag.font; text: tag.text }
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            color: Theme.muted
            text: origin.look.tag
        }
        // Takes what the texts leave, so the cells keep their columns.
        Item { Layout.fillWidth: true; Layout.preferredWidth: 0; Layout.minimumWidth: 0 }
    }
    AdminCell { text: origin.look.made }
    AdminCell { text: origin.look.stillPlaying }
    AdminCell { text: origin.look.retention }
}
