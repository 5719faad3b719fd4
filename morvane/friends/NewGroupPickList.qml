import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The friends a new group can take, each with its checkbox.
Column {
    id: list
    property NewGroupPicks picks
    spacing: 0.25 * Theme.rem

    Repeater {
        model: list.picks ? list.picks.rows : null
        RowLayout {
            required property var row
            width: list.width
            spacing: 0.75 * Theme.rem
            Checkbox {
                elementId: row.elementId
                text: row.name
                checked: row.checked
                enabled: row.enabled
                onTurned: list.picks.turned(row.id)
            }
        }
    }
}
