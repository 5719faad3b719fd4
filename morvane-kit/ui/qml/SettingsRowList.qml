import QtQuick
import Morvane.Kit

// The rows of a settings view, one under the other.
Column {
    id: list
    required property SettingsRows rows
    spacing: Theme.rem
    Repeater {
        model: list.rows.rows
        delegate: SettingsRow {
            required property string key
            required property var row
            width: list.width
            rows: list.rows
            rowKey: key
            look: row
        }
    }
}
