import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A list of section blocks in one column, 0.75 rem apart, from a keyed model.
ColumnLayout {
    id: blocks
    required property var looks
    signal chosen(string key)
    signal retried(string section)
    spacing: Theme.rem * 0.75
    Repeater {
        model: blocks.looks
        AdminBlock {
            required property var row
            look: row
            Layout.fillWidth: true
            onChosen: (key) => blocks.chosen(key)
            onRetried: (section) => blocks.retried(section)
        }
    }
}
