import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A figure without its card: the value over its label.
ColumnLayout {
    id: figure
    required property var look
    spacing: 0
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    Layout.minimumWidth: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: look.label + " " + look.value
    Text {
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: Theme.rem * 1.25
        font.weight: Font.DemiBold
        color: Theme.ink
        text: figure.look.value
    }
    Text {
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.rem * 0.875
        color: Theme.muted
        text: figure.look.label
    }
}
