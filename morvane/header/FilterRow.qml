import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The dashboard's filter row: the game type chip, the friend chip, the sentence that
// counts the games shown and the button that clears every filter. A chip whose
// filter is set takes the attention colour.
RowLayout {
    id: filterRow
    objectName: "filter-row"
    required property FilterRowModel row
    visible: row.shown
    spacing: Theme.rem * 0.5

    FilterChip {
        objectName: "filter-type"
        text: filterRow.row.typeLabel
        active: filterRow.row.typeActive
        build: (w) => filterRow.row.typeMenu(w)
        Layout.maximumWidth: 220
    }
    FilterChip {
        objectName: "filter-friend"
        visible: filterRow.row.friendShown
        text: filterRow.row.friendLabel
        active: filterRow.row.friendActive
        build: (w) => filterRow.row.friendMenu(w)
        Layout.maximumWidth: 220
    }
    Text {
        objectName: "filter-summary"
        visible: text !== ""
        text: filterRow.row.summary
        textFormat: Text.PlainText
        color: Theme.amber
        font.pixelSize: Theme.rem * 0.875
        font.weight: 500
        elide: Text.ElideRight
        Layout.minimumWidth: 0
        Layout.fillWidth: true
    }
    Item { visible: filterRow.row.summary === ""; Layout.fillWidth: true }
    Button {
        elementId: "filter-clear"
        visible: filterRow.row.clearShown
        variant: "ghost"
        size: "small"
        text: filterRow.row.clearLabel
        onClicked: filterRow.row.clear()
    }
}
