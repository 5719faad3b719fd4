import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// The kit's switch. Like the checkbox it shows `checked` as given and reports a use as
// turned(on). Off, its track's outline is the muted ink, which stands out from the
// page at 3:1 or more in both appearances; the label, shown or not, is its
// accessible name. A check box underneath: Qt has no switch role, and Qt Quick tells
// a screen reader a check box's state only while the control itself is checkable.
Basic.CheckBox {
    id: toggle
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
        objectName: "switchTrack"
        x: toggle.leftPadding
        y: (toggle.height - height) / 2
        implicitWidth: Theme.rem * 2.5
        implicitHeight: Theme.rem * 1.375
        radius: height / 2
        color: toggle.checked ? Theme.amber : Theme.well
        borderWidth: toggle.checked ? 0 : 1.5
        borderColor: Theme.muted
        Box {
            objectName: "switchKnob"
            x: toggle.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 6
            height: width
            radius: width / 2
            color: toggle.checked ? Theme.page : Theme.muted
        }
        Rectangle {
            objectName: "focusRing"
            visible: toggle.activeFocus
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.blue
        }
    }
    contentItem: Text {
        textFormat: Text.PlainText
        visible: toggle.text !== ""
        leftPadding: toggle.indicator.width + toggle.spacing
        text: toggle.text
        font: toggle.font
        color: Theme.ink
        verticalAlignment: Text.AlignVCenter
    }
    implicitWidth: text !== "" ? implicitContentWidth + leftPadding + rightPadding : indicator.implicitWidth
    implicitHeight: Math.max(indicator.implicitHeight, text !== "" ? implicitContentHeight : 0)
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
