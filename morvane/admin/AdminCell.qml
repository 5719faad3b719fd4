import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A number cell of an admin table: a fixed width, the text at its right end.
Item {
    id: cell
    property alias text: label.text
    property bool muted: false
    property real cellWidth: 104
    property real leftPadding: Theme.rem * 0.75
    property bool wraps: false
    property alias font: label.font
    Layout.preferredWidth: cellWidth
    Layout.minimumWidth: cellWidth
    Layout.maximumWidth: cellWidth
    implicitWidth: cellWidth
    implicitHeight: label.implicitHeight
    Text {
        id: label
        x: cell.leftPadding
        width: cell.width - cell.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        wrapMode: cell.wraps ? Text.Wrap : Text.NoWrap
        elide: cell.wraps ? Text.ElideNone : Text.ElideLeft
        font.pixelSize: Theme.rem * 0.875
        color: cell.muted ? Theme.muted : Theme.ink
    }
}
