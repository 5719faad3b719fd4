import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A load of the page that failed: what went wrong and a way to ask again, in the
// place of what did not come.
RowLayout {
    id: failed
    property string text
    property string retryId
    property string retryLabel
    signal retry()
    visible: text !== ""
    spacing: Theme.rem * 0.75
    Text {
        objectName: failed.retryId + "-text"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.rem * 0.875
        color: Theme.red
        text: failed.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Button {
        elementId: failed.retryId
        variant: "outline"
        size: "small"
        text: failed.retryLabel
        onClicked: failed.retry()
    }
}
