import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The first column of a table row: it takes the free width and may shrink to nothing.
RowLayout {
    spacing: Theme.rem * 0.5
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    Layout.minimumWidth: 0
    Layout.alignment: Qt.AlignVCenter
}
