import QtQuick
import QtQuick.Controls.Basic
import Morvane.Kit

// A tooltip whose width limit each use chooses; shown from a HoverHandler.
ToolTip {
    id: tip
    property var look: ({ text: "", maxWidth: 0 })
    text: look.text
    delay: 400
    padding: 8
    contentItem: Text {
        text: tip.text
        wrapMode: Text.Wrap
        font.pixelSize: Theme.rem * 0.8125
        color: Theme.ink
        width: tip.look.maxWidth > 0 ? Math.min(implicitWidth, tip.look.maxWidth) : implicitWidth
    }
    background: Box {
        color: Theme.surface
        borderColor: Theme.line
        borderWidth: 1
        radius: 6
    }
}
