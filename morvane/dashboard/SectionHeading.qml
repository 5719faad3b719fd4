import QtQuick
import Morvane.Kit

// The title line of a dashboard section; none without text.
Text {
    textFormat: Text.PlainText
    property string label
    visible: label !== ""
    topPadding: 0.5 * Theme.rem
    text: label
    color: Theme.muted
    font.pixelSize: 0.75 * Theme.rem
    font.weight: 700
    font.letterSpacing: 0.5
    Accessible.role: Accessible.Heading
    Accessible.name: label
}
