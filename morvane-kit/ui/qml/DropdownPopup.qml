import QtQuick
import QtQuick.Controls.Basic
import Morvane.Kit

// A menu hanging 4 px below its trigger, at its left or right corner. `build` is
// asked for a fresh view model at every opening; the menu's dismissal closes it.
Popup {
    id: pop
    required property Item trigger
    // function(anchorWidth) returning a new Dropdown, owned by C++
    property var build: null
    property int anchor: 0
    property Dropdown vm: null
    signal openChanged(bool open)

    parent: trigger
    y: trigger.height + 4
    x: anchor === 1 ? trigger.width - width : 0
    padding: 0
    margins: 8
    // A press on the trigger must not close and reopen the menu.
    closePolicy: Popup.CloseOnPressOutsideParent
    focus: true
    background: null

    onAboutToShow: { vm = build ? build(trigger.width) : null; openChanged(true) }
    // Closed from outside (a press elsewhere): the menu hears it as its own outside
    // press, so the lit row is told it is no longer lit.
    property bool dismissing: false
    onAboutToHide: if (vm && !dismissing) vm.pressedOutside()
    onClosed: { dismissing = false; vm = null; openChanged(false) }

    Connections {
        target: pop.vm
        function onDismissed() { pop.dismissing = true; pop.close() }
    }

    contentItem: Loader {
        active: pop.vm !== null
        focus: true
        sourceComponent: DropdownPanel { vm: pop.vm; focus: true }
    }
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight
}
