import QtQuick
import Morvane.Kit

// A line of secondary text; player names inside stay plain text.
Text {
    color: Theme.muted
    font.pixelSize: 0.875 * Theme.rem
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
