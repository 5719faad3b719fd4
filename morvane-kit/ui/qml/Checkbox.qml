import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// The kit's checkbox. It shows `checked` as given and reports a use as turned(on),
// the state asked for; the owner stores it and hands it back, so the box keeps no
// value of its own. The label is the accessible name.
Basic.CheckBox {
    id: box
    property string elementId: ""
    signal turned(bool on)

    objectName: elementId
    // Checkable for the bus, but a click leaves the state to the owner.
    nextCheckState: function() { return checkState }
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 0
    spacing: Theme.rem * 0.5
    font.pixelSize: Theme.rem * 0.875
    // Faded only when disabled itself: a disabled ancestor draws its own look.
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.5
    onClicked: turned(!checked)
    Accessible.name: text
    Accessible.checkable: true

    indicator: Box {
        x: box.leftPadding
        y: (box.height - height) / 2
        implicitWidth: Theme.rem * 1.125
        implicitHeight: Theme.rem * 1.125
        radius: 4
        color: box.checked ? Theme.amber : box.hovered ? Theme.well : Theme.surface
        borderWidth: box.checked ? 0 : 1.5
        borderColor: Theme.muted
        Icon {
            anchors.centerIn: parent
            width: 14
            height: 14
            visible: box.checked
            name: "check"
            color: Theme.page
        }
        Rectangle {
            objectName: "focusRing"
            visible: box.activeFocus
            anchors.fill: parent
            anchors.margins: -3
            radius: 7
            color: "transparent"
            border.width: 2
            border.color: Theme.blue
        }
    }
    contentItem: Text {
        leftPadding: box.text !== "" ? box.indicator.width + box.spacing : box.indicator.width
        text: box.text
        // Labels may be player names: never read as markup.
        textFormat: Text.PlainText
        font: box.font
        color: Theme.ink
        verticalAlignment: Text.AlignVCenter
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
