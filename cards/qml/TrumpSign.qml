import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards

// The trump of the hand: its caption over a small tile with the suit's sign (or the
// empty-set sign for no trump), and the turned-up card beside it when there is one.
ColumnLayout {
    id: root
    property var look            // a trumpSign
    // Until the table hands one over, an empty sign.
    readonly property var shown: look ? look : ({caption: "", labelColour: "transparent", side: 0, radius: 0, glyph: "",
                                                 glyphColour: "transparent", glyphSize: 1, hasCard: false, card: undefined})
    spacing: Theme.rem * 0.25

    Text {
        textFormat: Text.PlainText
        objectName: "caption"
        Layout.alignment: Qt.AlignLeft
        text: root.shown.caption
        font.pixelSize: Theme.rem * 0.75
        color: root.shown.labelColour
    }
    Row {
        Layout.alignment: Qt.AlignLeft
        spacing: Theme.rem * 0.25
        Item {
            width: root.shown.side
            height: root.shown.side
            Box {
                anchors.fill: parent
                anchors.margins: -margin
                margin: 8
                color: "#FBF8F1"
                borderColor: "#B9B2A4"
                borderWidth: 1
                radius: root.shown.radius
                shadows: "small"
            }
            Text {
                textFormat: Text.PlainText
                objectName: "glyph"
                anchors.centerIn: parent
                text: root.shown.glyph
                color: root.shown.glyphColour
                font.pixelSize: Math.max(1, root.shown.glyphSize)
            }
        }
        CardView { visible: root.shown.hasCard; picture: root.shown.card }
    }
}
