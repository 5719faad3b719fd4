import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The back button and the page title, with an optional button at the end.
RowLayout {
    id: header
    required property var page
    property string title
    default property alias extra: tail.data
    spacing: 0.75 * Theme.rem
    Button {
        elementId: "profile-back"
        iconName: "chevron-left"
        text: header.page.words.back
        onClicked: header.page.go_back()
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: header.title
        color: Theme.ink
        font.pixelSize: 1.5 * Theme.rem
        font.weight: 700
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Row { id: tail }
}
