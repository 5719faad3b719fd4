import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The first column of a table row: it takes the free width and may shrink to nothing.
RowLayout {
    spacing: Theme.rem * 0.5
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    Layout.minimumWidth: 0
    // Its children stop at their own widths; the column still takes the free width.
    Layout.maximumWidth: Number.POSITIVE_INFINITY
    Layout.alignment: Qt.AlignVCenter
}
