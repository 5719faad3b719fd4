import QtQuick
import Morvane.Kit
import Morvane.Cards

// "Won", bold on amber, keeping its size in a row.
Rectangle {
    id: root
    readonly property var look: Cards.revision >= 0 ? Cards.wonBadge() : Cards.wonBadge()
    implicitWidth: label.implicitWidth + 2 * Theme.rem * 0.375
    implicitHeight: label.implicitHeight
    radius: Theme.rem * 0.375
    color: root.look.fill
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.look.text
        font.pixelSize: Theme.rem * 0.75
        font.weight: Font.Bold
        color: root.look.ink
    }
}
