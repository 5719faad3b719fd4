import QtQuick
import Morvane.Kit

// Emoji drawn from the colour emoji font: reaction chips, the pickers and the
// suggestions. Always plain text, whatever it holds.
Text {
    font.family: "Noto Color Emoji"
    font.pixelSize: Theme.rem
    textFormat: Text.PlainText
    color: Theme.ink
    Accessible.ignored: true
}
