import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// One statistic tile: a list's count, and the switch that shows that list alone.
Reach {
    id: tile
    property var tileRow
    signal toggled(string list)
    objectName: tileRow.elementId
    key: tileRow.elementId
    // No count before the lists came.
    label: tileRow.count === "" ? tileRow.label : tileRow.label + " " + tileRow.count
    // A switch of the list: a check box, as Qt has no switch role.
    role: Accessible.CheckBox
    checkable: true
    checked: tileRow.selected
    implicitHeight: column.implicitHeight + 1.5 * Theme.rem
    onActivated: tile.toggled(tileRow.list)

    Card {
        anchors.fill: parent
        borderColor: tile.tileRow.selected ? Theme.amber : Theme.line
        color: tile.tileRow.selected ? Theme.well : hover.hovered ? Qt.tint(Theme.surface, Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.05)) : Theme.surface
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 0.75 * Theme.rem
        spacing: 0
        Text {
            textFormat: Text.PlainText
            text: tile.tileRow.count
            color: Theme[tile.tileRow.tone]
            font.pixelSize: 1.5 * Theme.rem
            font.weight: 700
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            elide: Text.ElideRight
            text: tile.tileRow.label
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
}
