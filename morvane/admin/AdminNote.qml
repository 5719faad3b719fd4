import QtQuick
import Morvane.Kit

// A small muted line of the admin page.
Text {
    textFormat: Text.PlainText
    font.pixelSize: Theme.rem * 0.75
    color: Theme.muted
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
