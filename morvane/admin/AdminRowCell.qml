import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A cell of the game-type table: a number, or the started bar in its column.
Item {
    id: cell
    required property var look
    readonly property real cellWidth: look.width
    Layout.preferredWidth: cellWidth
    Layout.minimumWidth: cellWidth
    Layout.maximumWidth: cellWidth
    Layout.fillHeight: true
    implicitHeight: 20
    AdminCell {
        visible: !cell.look.isBar
        anchors.fill: parent
        text: cell.look.text
        muted: cell.look.muted
    }
    AdminBar {
        visible: cell.look.isBar
        anchors.fill: parent
        AdminStack {
            width: parent.width
            height: cell.look.isBar ? cell.look.bar.height : 0
            anchors.verticalCenter: parent.verticalCenter
            look: cell.look.isBar ? cell.look.bar : ({ segments: [], track: 0, height: 0 })
        }
    }
}
