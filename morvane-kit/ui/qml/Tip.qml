import QtQuick
import QtQuick.Controls.Basic
import Morvane.Kit

// A tooltip whose width limit each use chooses; shown from a HoverHandler.
ToolTip {
    id: tip
    property var look: ({ text: "", maxWidth: 0 })
    // What the tip says also describes the hovered item to assistive technology,
    // unless that item describes itself.
    property bool describes: true
    function tell() {
        if (describes && parent && look.text !== undefined) parent.Accessible.description = look.text
    }
    onParentChanged: tell()
    onLookChanged: tell()
    onDescribesChanged: tell()
    text: look.text
    delay: 400
    padding: 8
    // The popup sizes its content, so the limit goes on the tip itself.
    width: look.maxWidth > 0 ? Math.min(implicitWidth, look.maxWidth) : implicitWidth
    contentItem: Text {
        text: tip.text
        // Tips name players; their names are never markup.
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.rem * 0.8125
        color: Theme.ink
    }
    background: Box {
        color: Theme.surface
        borderColor: Theme.line
        borderWidth: 1
        radius: 6
    }
}
