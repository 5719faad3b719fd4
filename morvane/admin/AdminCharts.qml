import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// Chart cards two to a row where each keeps twenty rem, the columns equal and free to
// shrink; else one under another.
GridLayout {
    id: grid
    required property var cards
    columns: width >= 2 * Theme.rem * 20 + columnSpacing ? 2 : 1
    columnSpacing: Theme.rem * 0.75
    rowSpacing: Theme.rem * 0.75
    Repeater {
        model: grid.cards
        AdminChart {
            required property var modelData
            look: modelData
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
        }
    }
    // A lone chart keeps to its column.
    Repeater {
        model: grid.columns === 2 && grid.cards.length % 2 === 1 ? 1 : 0
        Item { Layout.fillWidth: true; Layout.preferredWidth: 0; Layout.minimumWidth: 0; implicitHeight: 1 }
    }
}
