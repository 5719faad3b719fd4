import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// One choice out of several, one radio per label. The owner says which is `current`
// and stores what chosen(index) asks for; the group keeps no choice of its own. The
// group is one tab stop, on the chosen radio (the first while none is), and the
// arrows move the choice within it; each radio is named by its label, the group by
// `label`.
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

    property bool stepping: false
    function step(from, by) {
        const n = group.choices.length
        if (n === 0) return
        const to = (from + by + n) % n
        stepping = true
        group.chosen(to)
        const radio = radios.itemAt(to)
        if (radio) radio.forceActiveFocus(Qt.TabFocusReason)
        stepping = false
    }
    // Tab leaves the group from any radio: past the last, or before the first.
    function leave(forward) {
        const edge = radios.itemAt(forward ? radios.count - 1 : 0)
        const next = edge ? edge.nextItemInFocusChain(forward) : null
        if (next) next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    Repeater {
        id: radios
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
            // Coming in by Tab, the focus goes to the chosen radio.
            onActiveFocusChanged: {
                if (activeFocus && !group.stepping && group.current >= 0 && index !== group.current) {
                    const chosen = radios.itemAt(group.current)
                    if (chosen) chosen.forceActiveFocus(Qt.TabFocusReason)
                }
            }
            Keys.onPressed: (e) => {
                if (e.key === Qt.Key_Backtab || (e.key === Qt.Key_Tab && (e.modifiers & Qt.ShiftModifier))) {
                    group.leave(false)
                    e.accepted = true
                    return
                }
                if (e.key === Qt.Key_Tab && !(e.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                    group.leave(true)
                    e.accepted = true
                    return
                }
                if (e.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) return
                if (e.key === Qt.Key_Down || e.key === Qt.Key_Right) group.step(index, 1)
                else if (e.key === Qt.Key_Up || e.key === Qt.Key_Left) group.step(index, -1)
                else return
                e.accepted = true
            }
            hoverEnabled: true
            padding: 0
            spacing: Theme.rem * 0.5
            font.pixelSize: Theme.rem * 0.875
            Accessible.role: Accessible.RadioButton
            Accessible.name: text
            Accessible.description: group.label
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
