import QtQuick
import Morvane.Kit
import Morvane

// A small heading in capitals over a section of the friends page.
Text {
    property string label
    property color tone: Theme.muted
    textFormat: Text.PlainText
    text: FriendBadges.heading(label)
    color: tone
    font.pixelSize: 0.75 * Theme.rem
    font.weight: 600
    Accessible.role: Accessible.Heading
    Accessible.name: label
}
