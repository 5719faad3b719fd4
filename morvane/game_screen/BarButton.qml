import QtQuick
import Morvane.Kit

// A button of the action bar: the kit's button in the variant its look names; an
// urgent one stands in a 2 px ring.
Item {
    id: wrap
    required property var row
    signal pressed(string id)
    readonly property bool ring: row.look === "ring"
    readonly property alias button: button
    implicitWidth: button.implicitWidth + (ring ? 4 : 0)
    implicitHeight: button.implicitHeight + (ring ? 4 : 0)

    Rectangle {
        visible: wrap.ring
        anchors.fill: parent
        radius: 0.375 * Theme.rem
        color: "transparent"
        border.width: 2
        border.color: "#F4D03F"
    }
    Button {
        id: button
        anchors.centerIn: parent
        elementId: wrap.row.id
        text: wrap.row.label
        variant: wrap.row.look === "primary" ? "primary" : wrap.row.look === "ghost" ? "ghost" : "outline"
        size: wrap.row.small ? "small" : "default"
        tip: wrap.row.tooltip
        highlighted: wrap.row.selected
        onClicked: wrap.pressed(wrap.row.id)
        // The Moves button shows its key, "M", in a box after the label.
        readonly property bool hinted: wrap.row.id === "moves"
        rightPadding: leftPadding + (hinted ? hint.width + 0.5 * Theme.rem : 0)
    }
    Rectangle {
        id: hint
        visible: button.hinted
        x: button.x + button.width - button.leftPadding - width
        anchors.verticalCenter: button.verticalCenter
        width: hintText.implicitWidth + 8
        height: hintText.implicitHeight + 2
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: Theme.line
        Accessible.ignored: true
        Text {
            id: hintText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "M"
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.75
            font.weight: 600
        }
    }
}
