import QtQuick
import Morvane.Kit

// The small emphasised line of a row whose game waits for an answer: an invitation
// (amber) or a request to delete the game (red).
Text {
    property color tone: Theme.amber
    color: tone
    font.pixelSize: 0.875 * Theme.rem
    font.weight: 600
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
