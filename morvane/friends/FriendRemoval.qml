import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The question before a friend is removed, with its two answers.
ColumnLayout {
    id: removal
    property string question
    property string yesText
    property string keepText
    signal confirmed()
    signal kept()
    spacing: 0.5 * Theme.rem

    Text {
        objectName: "remove-friend-question"
        Layout.topMargin: 0.5 * Theme.rem
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: removal.question
        color: Theme.red
        font.pixelSize: 0.875 * Theme.rem
        font.weight: 600
    }
    RowLayout {
        spacing: 0.5 * Theme.rem
        Button {
            elementId: "remove-friend-yes"
            variant: "danger"
            size: "small"
            text: removal.yesText
            onClicked: removal.confirmed()
        }
        Button {
            elementId: "remove-friend-keep"
            variant: "ghost"
            size: "small"
            text: removal.keepText
            onClicked: removal.kept()
        }
    }
}
