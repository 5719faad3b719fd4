import QtQuick
import Morvane.Kit

// A clickable container that is also a tab stop. A left press does not take focus,
// right and middle presses do; Enter or Space activate on release, with no modifier.
// On the accessibility bus it is a button named by `label` unless the caller says
// otherwise; an element with a chosen state sets `checkable` and `checked`.
Item {
    id: reach
    signal activated()
    // Without a key the element is not a tab stop and never shows a ring.
    property string key: ""
    property string label: ""
    property int role: Accessible.Button
    property bool checkable: false
    property bool checked: false
    // Off where a pointer area of the caller's own takes the clicks.
    property bool taps: true
    property int armed: 0
    // An element that loses its key while focused keeps the focus until it moves on.
    activeFocusOnTab: key !== "" || activeFocus
    // Where an open menu lies over it, a press is the menu's alone.
    containmentMask: Uncovered { item: reach }

    Accessible.role: role
    Accessible.name: label
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.focusable: key !== ""
    Accessible.onPressAction: if (reach.enabled) reach.activated()

    Keys.onPressed: (e) => {
        if ((e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space)
                && (e.modifiers & ~Qt.KeypadModifier) === 0) {
            if (!e.isAutoRepeat) armed = e.key
            e.accepted = true
        }
    }
    Keys.onReleased: (e) => {
        if (e.key === armed && !e.isAutoRepeat) {
            armed = 0
            e.accepted = true
            reach.activated()
        }
    }
    TapHandler { enabled: reach.taps; onTapped: reach.activated() }
    TapHandler {
        enabled: reach.key !== ""
        acceptedButtons: Qt.RightButton | Qt.MiddleButton
        onPressedChanged: if (pressed) reach.forceActiveFocus(Qt.MouseFocusReason)
    }
    // The ring follows activeFocus, not visualFocus, so right presses show it.
    Rectangle {
        objectName: "focusRing"
        visible: reach.activeFocus
        anchors.fill: parent
        anchors.margins: -3
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: Theme.blue
        z: 100
    }
}
