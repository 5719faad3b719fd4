import QtQuick
import Morvane.Kit

// A clickable container that is also a tab stop. A left press does not take focus,
// right and middle presses do; Enter or Space activate on release, with no modifier.
Item {
    id: reach
    signal activated()
    // Without a key the element is not a tab stop and never shows a ring.
    property string key: ""
    property int armed: 0
    activeFocusOnTab: key !== ""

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
    TapHandler { onTapped: reach.activated() }
    TapHandler {
        acceptedButtons: Qt.RightButton | Qt.MiddleButton
        onPressedChanged: if (pressed && reach.key !== "") reach.forceActiveFocus(Qt.MouseFocusReason)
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
