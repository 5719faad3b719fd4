import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// One choice out of several, one radio per label. The owner says which is `current`
// and stores what chosen(index) asks for; the group keeps no choice of its own. Each
// radio is a tab stop named by its label; the group is named by `label`.
Column {
    id: group
    property var choices: []
    property int current: -1
    property string label: ""
    // The group's element id; radio i is found as elementId + "-" + i.
    property string elementId: ""
    signal chosen(int index)

    objectName: elementId
    spacing: Theme.rem * 0.75
    Accessible.role: Accessible.Grouping
    Accessible.name: label

    Repeater {
        // A count, not the list: a new list of the same labels keeps the radios.
        model: group.choices.length
        delegate: Basic.RadioButton {
            id: radio
            required property int index
            objectName: group.elementId + "-" + index
            checkable: false
            checked: index === group.current
            text: group.choices[index] ?? ""
            focusPolicy: Qt.TabFocus
            hoverEnabled: true
            padding: 0
            spacing: Theme.rem * 0.5
            font.pixelSize: Theme.rem * 0.875
            Accessible.role: Accessible.RadioButton
            Accessible.name: text
            Accessible.checkable: true
            Accessible.checked: checked
            // Qt Quick writes checkable over it once a screen reader listens, as the
            // radio keeps no state of its own; it is said again.
            Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
            onClicked: group.chosen(index)
            indicator: Box {
                x: radio.leftPadding
                y: (radio.height - height) / 2
                implicitWidth: Theme.rem * 1.125
                implicitHeight: Theme.rem * 1.125
                radius: width / 2
                color: radio.hovered && !radio.checked ? Theme.well : Theme.surface
                borderWidth: 1.5
                borderColor: radio.checked ? Theme.amber : Theme.muted
                Box {
                    anchors.centerIn: parent
                    width: parent.width / 2
                    height: width
                    radius: width / 2
                    color: Theme.amber
                    visible: radio.checked
                }
                Rectangle {
                    objectName: "focusRing"
                    visible: radio.activeFocus
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.blue
                }
            }
            contentItem: Text {
                textFormat: Text.PlainText
                leftPadding: radio.indicator.width + radio.spacing
                text: radio.text
                font: radio.font
                color: Theme.ink
                verticalAlignment: Text.AlignVCenter
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
