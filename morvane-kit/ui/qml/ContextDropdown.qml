import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Morvane.Kit

// Wraps an element so that a right press, a long press, Shift+F10 or the Menu key
// opens a menu at the pointer. Only the innermost wrapper opens; the earlier focus
// comes back when the menu closes.
Item {
    id: wrap
    // function(anchorWidth) returning a new Dropdown, owned by C++
    property var build: null
    readonly property bool open: pop.opened
    property Item restoreTo: null
    // A press on an open menu's entry above it opens no menu here.
    containmentMask: Uncovered { item: wrap }

    function openAt(scenePoint) {
        if (!build) return
        restoreTo = wrap.Window.activeFocusItem
        const p = T.Overlay.overlay ? T.Overlay.overlay.mapFromItem(null, scenePoint.x, scenePoint.y) : scenePoint
        pop.x = p.x
        pop.y = p.y
        pop.vm = build(0)
        pop.open()
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        gesturePolicy: TapHandler.WithinBounds
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onTapped: (eventPoint) => wrap.openAt(eventPoint.scenePosition)
    }
    TapHandler {
        // WithinBounds keeps outer wrappers from reporting the same long press.
        gesturePolicy: TapHandler.WithinBounds
        onLongPressed: wrap.openAt(point.scenePosition)
    }
    // Shift+F10, or Menu without Shift; never with Control, Alt or Super. The menu
    // then hangs 4 px below the element's bottom-left corner.
    Keys.onPressed: (e) => {
        if (e.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) return
        const shift = (e.modifiers & Qt.ShiftModifier) !== 0
        if ((e.key === Qt.Key_F10 && shift) || (e.key === Qt.Key_Menu && !shift)) {
            wrap.openAt(wrap.mapToItem(null, 0, wrap.height + 4))
            e.accepted = true
        }
    }

    Popup {
        id: pop
        property Dropdown vm: null
        parent: T.Overlay.overlay
        padding: 0
        margins: 8
        focus: true
        closePolicy: Popup.CloseOnPressOutside
        background: null
        property bool dismissing: false
        onAboutToHide: if (vm && !dismissing) vm.pressedOutside()
        onClosed: {
            dismissing = false
            vm = null
            if (wrap.restoreTo) wrap.restoreTo.forceActiveFocus()
            wrap.restoreTo = null
        }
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
}
