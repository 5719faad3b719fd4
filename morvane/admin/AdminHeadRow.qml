import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The head line of a table: the first column's head, then one head per cell, each
// as wide as its cells (the bar column's head is empty).
AdminLine {
    id: head
    required property string first
    required property var heads
    property var widths: []
    border: true
    AdminFirst {
        Text {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.75
            font.weight: Font.DemiBold
            color: Theme.muted
            text: head.first
        }
    }
    Repeater {
        model: head.heads
        AdminCell {
            required property var modelData
            required property int index
            cellWidth: head.widths.length > index ? head.widths[index] : 104
            text: modelData
            muted: true
            font: Qt.font({ pixelSize: Theme.rem * 0.75, weight: Font.DemiBold })
        }
    }
}
