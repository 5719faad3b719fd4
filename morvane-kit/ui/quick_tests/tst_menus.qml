import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Morvane.Kit

Item {
    id: root
    width: 640
    height: 520

    Rectangle {
        id: before
        objectName: "before"
        width: 60; height: 30
        activeFocusOnTab: true
        focus: true
    }

    Rectangle {
        id: trigger
        x: 20; y: 40; width: 120; height: 32
        color: "grey"
        TapHandler { onTapped: pop.opened ? pop.close() : pop.open() }
    }
    DropdownPopup {
        id: pop
        trigger: trigger
        build: (w) => menus.open("long", w)
    }

    ContextDropdown {
        id: outer
        x: 300; y: 60; width: 260; height: 220
        build: (w) => menus.open("outer", w)
        ContextDropdown {
            id: inner
            x: 60; y: 60; width: 100; height: 100
            build: (w) => menus.open("inner", w)
        }
    }

    Select {
        id: select
        x: 20; y: 300; width: 160
        picked: choice
        placeholder: "Pick one"
    }

    Dropdowned {
        id: plain
        x: 200; y: 260
        text: "Filters"
        build: (w) => menus.open("long", w)
    }
    Dropdowned {
        id: chevroned
        x: 320; y: 260
        text: "Seats"
        chevron: true
        anchor: 1
        build: (w) => menus.open("long", w)
    }

    Row {
        y: 440
        spacing: 10
        Reach { id: r1; key: "reach-a"; width: 50; height: 30; property int hits: 0; onActivated: hits++ }
        Reach { id: r2; key: "reach-b"; width: 50; height: 30; property int hits: 0; onActivated: hits++ }
        Reach { id: r3; width: 50; height: 30 }
        Reach { id: r4; key: "reach-c"; width: 50; height: 30 }
    }

    Item {
        id: tipped
        x: 200; y: 320; width: 40; height: 20
        Tip { id: tip; look: ({ text: "A rather long explanation that must wrap well before it reaches the far side of the window", maxWidth: 360 }) }
        Tip { id: shortTip; look: ({ text: "Press U", maxWidth: 0 }) }
    }

    function field() {
        const panel = pop.contentItem.item
        return panel ? panel.searchField : null
    }

    TestCase {
        name: "Menus"
        when: windowShown

        function init() {
            pop.close()
            tryVerify(() => !pop.visible)
            before.forceActiveFocus()
            menus.chosen = ""
        }

        function test_trigger_menu_opens_focuses_search_and_closes_outside() {
            mouseClick(trigger)
            tryVerify(() => pop.opened)
            tryVerify(() => root.field() !== null && root.field().activeFocus)
            // The menu's capture handler sees Down before the field does.
            keyClick(Qt.Key_Down)
            compare(pop.vm.highlighted, 0)
            keyClick(Qt.Key_Down)
            compare(pop.vm.highlighted, 1)
            // Letters go into the field and filter.
            keyClick(Qt.Key_1)
            tryCompare(root.field(), "text", "1")
            tryCompare(pop.vm, "searchText", "1")
            mouseClick(root, 600, 500)
            tryVerify(() => !pop.visible)
        }

        function test_tab_closes_the_menu_data() {
            return [
                { tag: "tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier },
                { tag: "shift+tab as tests send it", key: Qt.Key_Tab, modifiers: Qt.ShiftModifier },
                { tag: "backtab as desktops send it", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier },
            ]
        }
        function test_tab_closes_the_menu(data) {
            mouseClick(trigger)
            tryVerify(() => pop.opened)
            tryVerify(() => root.field() !== null && root.field().activeFocus)
            keyClick(data.key, data.modifiers)
            tryVerify(() => !pop.visible)
        }

        function test_press_on_trigger_does_not_reopen() {
            mouseClick(trigger)
            tryVerify(() => pop.opened)
            mouseClick(trigger)
            tryVerify(() => !pop.visible)
        }

        function test_choosing_runs_action_then_closes() {
            mouseClick(trigger)
            tryVerify(() => pop.opened)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => !pop.visible)
            compare(menus.chosen, "Item 1")
        }

        function test_context_menu_restores_focus() {
            before.forceActiveFocus()
            mouseClick(outer, 10, 10, Qt.RightButton)
            tryVerify(() => outer.open)
            verify(!before.activeFocus)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !outer.open)
            tryVerify(() => before.activeFocus)
        }

        function test_right_press_opens_innermost_only() {
            mouseClick(inner, 20, 20, Qt.RightButton)
            tryVerify(() => inner.open)
            verify(!outer.open)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !inner.open)
        }

        function test_long_press_opens_innermost_only() {
            mousePress(inner, 20, 20)
            wait(1100)
            mouseRelease(inner, 20, 20)
            tryVerify(() => inner.open)
            verify(!outer.open)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !inner.open)
        }

        function test_select_shows_choice_and_chevron() {
            const label = findChild(select, "selectText")
            compare(label.text, "Pick one")
            mouseClick(select)
            tryVerify(() => select.menuOpen)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => !select.menuOpen)
            compare(choice.picked, 1)
            tryCompare(label, "text", choice.chosenText)
            // A long text is cut inside the button instead of widening it.
            compare(select.width, 160)
            verify(label.truncated)
        }

        function test_general_triggers_and_their_chevron() {
            verify(!findChild(plain, "dropdownChevron").visible)
            const chevron = findChild(chevroned, "dropdownChevron")
            verify(chevron.visible)
            compare(chevron.name, "chevron-down")
            mouseClick(chevroned)
            tryVerify(() => chevroned.menuOpen)
            compare(chevron.name, "chevron-up")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !chevroned.menuOpen)
            compare(chevron.name, "chevron-down")
            mouseClick(plain)
            tryVerify(() => plain.menuOpen)
            mouseClick(plain)
            tryVerify(() => !plain.menuOpen)
        }

        function test_menu_keys_open_below_the_element() {
            inner.forceActiveFocus()
            keyClick(Qt.Key_F10)
            verify(!inner.open)
            keyClick(Qt.Key_Menu, Qt.ShiftModifier)
            verify(!inner.open)
            keyClick(Qt.Key_F10, Qt.ShiftModifier | Qt.ControlModifier)
            verify(!inner.open)
            keyClick(Qt.Key_F10, Qt.ShiftModifier)
            tryVerify(() => inner.open)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !inner.open)
            tryVerify(() => inner.activeFocus)
        }

        function test_tooltip_keeps_its_maximum_width() {
            tip.open()
            tryVerify(() => tip.opened)
            verify(tip.contentItem.width <= 360)
            verify(tip.contentItem.lineCount > 1)
            tip.close()
            shortTip.open()
            tryVerify(() => shortTip.opened)
            compare(shortTip.contentItem.lineCount, 1)
            shortTip.close()
        }

        function test_tab_order_skips_keyless_reach() {
            r1.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(r2.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(r4.activeFocus)
            keyClick(Qt.Key_Backtab)
            verify(r2.activeFocus)
        }

        function test_left_click_keeps_focus_and_activates() {
            r1.forceActiveFocus()
            const hits = r2.hits
            mouseClick(r2)
            compare(r2.hits, hits + 1)
            verify(r1.activeFocus)
            mouseClick(r2, 10, 10, Qt.RightButton)
            verify(r2.activeFocus)
        }

        function test_enter_activates_on_release_without_modifiers() {
            r1.forceActiveFocus()
            const hits = r1.hits
            keyPress(Qt.Key_Return)
            compare(r1.hits, hits)
            keyRelease(Qt.Key_Return)
            compare(r1.hits, hits + 1)
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            keyClick(Qt.Key_Space, Qt.ControlModifier)
            compare(r1.hits, hits + 1)
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            compare(r1.hits, hits + 2)
        }
    }
}
