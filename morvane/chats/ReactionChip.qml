import QtQuick
import Morvane.Kit

// A reaction pill: an emoji with its count (or a "+"), selected in the accent colour,
// reachable by keyboard, its tooltip the names behind it.
Reach {
    id: chip
    property string chipId
    property string glyph
    property int count: 0
    property bool plus: false
    property bool selected: false
    property bool emojiFont: true
    property string tip: ""
    // The name on the bus when it is not the glyph and the tip, and the message the
    // chip acts on, which tells alike chips of two messages apart.
    property string spoken: ""
    property string about: ""
    readonly property real rem: Theme.rem
    implicitWidth: content.implicitWidth + 2 * rem * 0.375 + 2
    width: implicitWidth
    height: 22
    key: chipId
    label: spoken !== "" ? spoken : tip !== "" ? glyph + " " + tip : glyph
    Accessible.description: about
    checkable: true
    checked: selected

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        border.width: 1
        border.color: chip.selected ? Theme.accent : Theme.line
        color: hover.hovered ? Theme.well
             : chip.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.2) : Theme.surface
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: chip.rem * 0.25
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.glyph
            font.family: chip.emojiFont ? "Noto Color Emoji" : Qt.application.font.family
            font.pixelSize: chip.rem * 0.75
            color: Theme.ink
        }
        Text {
            visible: chip.plus || chip.count > 0
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.plus ? "+" : String(chip.count)
            font.pixelSize: chip.rem * 0.75
            color: chip.plus ? Theme.muted : Theme.ink
        }
    }
    Tip {
        describes: false
        look: ({ text: chip.tip, maxWidth: 320 })
        visible: hover.hovered && chip.tip !== ""
    }
}
