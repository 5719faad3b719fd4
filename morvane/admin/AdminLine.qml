import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A table line: 40 px high, 16 px at either side, its cells centred in a row.
Item {
    id: line
    default property alias cells: row.data
    property bool border: false
    implicitHeight: 40
    implicitWidth: row.implicitWidth + 2 * Theme.rem
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        spacing: 0
    }
    Rectangle {
        visible: line.border
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }
}
