import QtQuick
import Morvane.Kit

// The pills of a game type: beta, then single-player.
Row {
    id: tags
    required property var look
    spacing: Theme.rem * 0.25
    Repeater {
        model: tags.look
        Pill {
            required property var modelData
            anchors.verticalCenter: parent.verticalCenter
            label: modelData.text
            rgb: modelData.rgb
        }
    }
}
