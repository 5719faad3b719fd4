import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A left-aligned column head of a fixed width.
Text {
    property real columnWidth: 0
    Layout.preferredWidth: columnWidth
    Layout.maximumWidth: columnWidth
    Layout.minimumWidth: columnWidth
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.pixelSize: Theme.rem * 0.75
    font.weight: Font.DemiBold
    color: Theme.muted
}
