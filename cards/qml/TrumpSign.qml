import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards

// The trump of the hand: its caption over a small tile with the suit's sign (or the
// empty-set sign for no trump), and the turned-up card beside it when there is one.
ColumnLayout {
    id: root
    property var look            // a trumpSign; none before the table has a position
    spacing: Theme.rem * 0.25

    Text {
        textFormat: Text.PlainText
        objectName: "caption"
        Layout.alignment: Qt.AlignLeft
        text: root.look?.caption ?? ""
        font.pixelSize: Theme.rem * 0.75
        color: root.look?.labelColour ?? "transparent"
    }
    Row {
        Layout.alignment: Qt.AlignLeft
        spacing: Theme.rem * 0.25
        Item {
            width: root.look?.side ?? 0
            height: root.look?.side ?? 0
            Box {
                anchors.fill: parent
                anchors.margins: -margin
                margin: 8
                color: "#FBF8F1"
                borderColor: "#B9B2A4"
                borderWidth: 1
                radius: root.look?.radius ?? 0
                shadows: "small"
            }
            Text {
                textFormat: Text.PlainText
                objectName: "glyph"
                anchors.centerIn: parent
                text: root.look?.glyph ?? ""
                color: root.look?.glyphColour ?? "transparent"
                font.pixelSize: Math.max(1, root.look?.glyphSize ?? 1)
            }
        }
        CardView { visible: root.look?.hasCard ?? false; picture: root.look?.card }
    }
}
