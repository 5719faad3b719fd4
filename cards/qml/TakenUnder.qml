import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A line of text over some cards, both at the right end.
ColumnLayout {
    id: root
    property string text
    property color textColour: "#F4F1EA"
    default property alias cards: holder.data
    spacing: Theme.rem * 0.25

    Text {
        objectName: "caption"
        Layout.alignment: Qt.AlignRight
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Layout.minimumWidth: 0
        textFormat: Text.PlainText
        text: root.text
        font.pixelSize: Theme.rem * 0.75
        color: root.textColour
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Item {
        id: holder
        Layout.alignment: Qt.AlignRight
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }
}
