import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One game type of the game-type table; a click selects the game type.
Reach {
    id: row
    required property var look
    signal chosen(string key)
    objectName: look.id
    key: look.reachId
    label: look.name
    implicitHeight: 40
    implicitWidth: line.implicitWidth
    onActivated: row.chosen(row.look.key)
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? Theme.well : "transparent"
    }
    AdminCellsRow {
        id: line
        anchors.fill: parent
        look: row.look
        chevron: true
        border: true
    }
}
