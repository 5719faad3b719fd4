import QtQuick
import QtQuick.Controls.Basic
import Morvane.Kit

// One chip of the action bar: an outlined pill, a filled pill, a filled pill cut at
// 420 px with the whole text as tooltip, or plain muted text.
Item {
    id: chip
    required property var row
    // False for a chip the bar has no room for: it keeps its size (the bar's flow still
    // places it) but draws nothing and is off the accessibility tree.
    property bool shown: true
    readonly property color tone: row.slot === "red" ? Theme.red : row.slot === "green" ? Theme.green
                                : row.slot === "amber" ? Theme.amber : Theme.muted
    function rgbOf(c) {
        return (Math.round(c.r * 255) << 16) | (Math.round(c.g * 255) << 8) | Math.round(c.b * 255)
    }
    implicitHeight: 32
    implicitWidth: row.shape === "outlined" ? outlined.implicitWidth
                 : row.shape === "plain" ? plain.implicitWidth : filled.width

    Pill {
        id: outlined
        visible: chip.shown && chip.row.shape === "outlined"
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: !chip.shown
        label: chip.row.text
        rgb: chip.rgbOf(chip.tone)
    }
    Rectangle {
        id: filled
        visible: chip.shown && (chip.row.shape === "filled" || chip.row.shape === "cut")
        anchors.verticalCenter: parent.verticalCenter
        width: chip.row.shape === "cut" ? Math.min(filledText.implicitWidth + 1.5 * Theme.rem, 420)
                                        : filledText.implicitWidth + 1.5 * Theme.rem
        height: filledText.implicitHeight + 0.5 * Theme.rem
        radius: height / 2
        color: chip.tone
        Accessible.role: Accessible.StaticText
        Accessible.name: chip.row.text
        Accessible.ignored: !chip.shown
        Text {
            id: filledText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 1.5 * Theme.rem)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: chip.row.text
            color: Theme.page
            font.pixelSize: 0.875 * Theme.rem
            font.weight: 700
        }
        HoverHandler { id: hover }
        // The kit's tip draws the whole text, which can name a player, as plain text.
        Tip {
            visible: chip.row.shape === "cut" && hover.hovered && filledText.truncated
            look: ({ text: chip.row.text, maxWidth: 420 })
        }
    }
    Text {
        id: plain
        visible: chip.shown && chip.row.shape === "plain"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, chip.width)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: chip.row.text
        color: Theme.muted
        font.pixelSize: 0.75 * Theme.rem
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !chip.shown
    }
}
