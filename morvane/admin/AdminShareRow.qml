import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// One labelled share: the label, a small bar filled to the share, and its text.
RowLayout {
    id: row
    required property var look
    spacing: Theme.rem * 0.5
    Accessible.role: Accessible.StaticText
    Accessible.name: look.label + " " + look.text
    Text {
        id: label
        // Asks for its whole text, and gives it up first when the row is narrow.
        Layout.fillWidth: true
        Layout.preferredWidth: Math.ceil(whole.advanceWidth)
        Layout.minimumWidth: 0
        TextMetrics { id: whole; font: label.font; text: label.text }
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: Theme.rem * 0.875
        color: Theme.ink
        text: row.look.label
    }
    Rectangle {
        objectName: "adminShareBar"
        Layout.preferredWidth: 80
        Layout.minimumWidth: 80
        Layout.maximumWidth: 80
        Layout.preferredHeight: 6
        Layout.alignment: Qt.AlignVCenter
        radius: 3
        color: Theme.well
        Rectangle {
            objectName: "adminShareFill"
            visible: width > 0
            width: parent.width * row.look.fill
            height: parent.height
            radius: 3
            color: Theme.amber
        }
    }
    Text {
        Layout.preferredWidth: 40
        Layout.minimumWidth: 40
        Layout.maximumWidth: 40
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font.pixelSize: Theme.rem * 0.875
        color: Theme.muted
        text: row.look.text
    }
}
