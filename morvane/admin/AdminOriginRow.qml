import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One origin of the table of where accounts came from.
AdminLine {
    id: origin
    required property var look
    border: look.border
    Accessible.role: Accessible.Row
    Accessible.name: look.name
    AdminFirst {
        Text {
            Layout.minimumWidth: 0
            Layout.maximumWidth: implicitWidth
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            color: Theme.ink
            text: origin.look.name
        }
        Text {
            visible: origin.look.tag !== ""
            Layout.minimumWidth: 0
            Layout.maximumWidth: implicitWidth
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            color: Theme.muted
            text: origin.look.tag
        }
        Item { Layout.fillWidth: true }
    }
    AdminCell { text: origin.look.made }
    AdminCell { text: origin.look.stillPlaying }
    AdminCell { text: origin.look.retention }
}
