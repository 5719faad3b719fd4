import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards

// A pile with the number of cards left under it.
ColumnLayout {
    id: root
    property int count: 0
    property color textColour: "#F4F1EA"
    default property alias pile: holder.data
    spacing: Theme.rem * 0.25

    Item {
        id: holder
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: children.length > 0 ? children[0].width : 0
        implicitHeight: children.length > 0 ? children[0].height : 0
    }
    Text {
        textFormat: Text.PlainText
        objectName: "left"
        Layout.alignment: Qt.AlignHCenter
        text: Cards.revision >= 0 ? Cards.cardsLeft(root.count) : ""
        font.pixelSize: Theme.rem * 0.75
        color: root.textColour
    }
}
