import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One move a computer chose: who, when in the game and what, the time in UTC, and
// the reason the model gave.
ColumnLayout {
    id: decision
    required property var look
    spacing: Theme.rem * 0.125
    Accessible.role: Accessible.StaticText
    Accessible.name: look.sentence + ", " + look.time
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.rem * 0.75
        Text {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            color: Theme.ink
            text: decision.look.sentence
        }
        Text {
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem * 0.75
            color: Theme.muted
            text: decision.look.time
        }
    }
    AdminNote {
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: decision.look.reason
    }
}
