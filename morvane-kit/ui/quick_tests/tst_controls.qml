import QtQuick
import QtTest
import Morvane.Kit

Item {
    id: root
    width: 800
    height: 600

    Rectangle {
        id: before
        width: 40; height: 20
        activeFocusOnTab: true
        focus: true
    }

    // Every control once, in Tab order.
    Column {
        id: walk
        x: 60
        spacing: 6
        Button { id: first; elementId: "first"; text: "First"; property int hits: 0; onClicked: hits++ }
        TextInput { id: name; elementId: "name"; placeholder: "Name" }
        Checkbox { id: box; elementId: "box"; text: "Box"; onTurned: (on) => checked = on }
        Switch { id: toggle; elementId: "toggle"; text: "Toggle"; onTurned: (on) => checked = on }
        RadioGroup { id: radios; elementId: "radio"; choices: ["A", "B"]; current: 0; onChosen: (i) => current = i }
        Button { id: off; elementId: "off"; text: "Off"; disabled: true; property int hits: 0; onClicked: hits++ }
        Button { id: busy; elementId: "busy"; text: "Busy"; loading: true; property int hits: 0; onClicked: hits++ }
        Button { id: last; elementId: "last"; text: "Last"; variant: "link" }
    }

    // A field whose owner takes some of its keys first.
    Item {
        id: owner
        x: 300
        width: 240; height: 40
        property var taken: []
        property var reached: []
        property bool takeArrows: false
        Keys.onPressed: (e) => reached.push(e.key)
        TextInput {
            id: field
            elementId: "owned"
            property int accepts: 0
            onAccepted: accepts++
            onEnter: (e) => { owner.taken.push("enter"); e.accepted = true }
            onEscaped: (e) => { owner.taken.push("escape"); e.accepted = true }
            onMoveUp: (e) => { if (owner.takeArrows) { owner.taken.push("up"); e.accepted = true } }
            onMoveDown: (e) => { if (owner.takeArrows) { owner.taken.push("down"); e.accepted = true } }
            onIndentInline: (e) => { owner.taken.push("indent"); e.accepted = true }
        }
    }
    TextInput { id: secret; x: 300; y: 60; masked: true; label: "Password" }

    Button {
        id: opener
        x: 300; y: 120
        text: "Open"
        onClicked: dialog.open()
    }
    Dialog {
        id: dialog
        title: "Leave the group?"
        property var answers: []
        buttons: [{ key: "stay", label: "Stay", cancel: true }, { key: "other", label: "Other" },
                  { key: "leave", label: "Leave", variant: "danger" }]
        onChosen: (key) => answers.push(key)
        TextInput { id: inside; elementId: "inside"; width: parent.width; placeholder: "Why" }
    }

    Button { id: tipped; x: 300; y: 180; iconName: "search"; tip: "Find a player" }

    ScrollArea {
        id: area
        x: 560; y: 100
        width: 200; height: 200
        Column {
            width: area.width
            Repeater {
                model: 30
                Rectangle {
                    required property int index
                    objectName: "row" + index
                    width: parent.width; height: 40
                    color: index % 2 ? "#ddd" : "#bbb"
                }
            }
        }
    }

    // A focusable row below a card that grows when its load answers late.
    ScrollArea {
        id: growing
        x: 560; y: 320
        width: 200; height: 200
        Column {
            width: growing.width
            Rectangle { id: late; width: parent.width; height: 150; color: "#eee" }
            Rectangle { width: parent.width; height: 100; color: "#ccc" }
            Rectangle {
                id: below
                objectName: "below"
                width: parent.width; height: 40
                activeFocusOnTab: true
                color: activeFocus ? "#88f" : "#aaa"
            }
            Rectangle { width: parent.width; height: 300; color: "#ddd" }
        }
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function init() {
            before.forceActiveFocus()
            owner.taken = []
            owner.reached = []
            owner.takeArrows = false
            dialog.answers = []
        }

        function test_tab_walks_every_control_in_order_data() {
            return [
                { tag: "tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, back: false },
                { tag: "shift+tab as tests send it", key: Qt.Key_Tab, modifiers: Qt.ShiftModifier, back: true },
                { tag: "backtab as desktops send it", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, back: true },
            ]
        }
        function test_tab_walks_every_control_in_order(data) {
            // The disabled button is no stop; the loading one still is; the radios are one.
            radios.current = 0
            let order = [first, name, box, toggle, findChild(radios, "radio-0"), busy, last]
            if (data.back) {
                order.reverse()
                last.forceActiveFocus()
                order.shift()
            } else {
                keyClick(Qt.Key_Tab)
                verify(first.activeFocus)
                order.shift()
            }
            for (const item of order) {
                keyClick(data.key, data.modifiers)
                verify(item.activeFocus, "focus should be on " + item.objectName + ", not " + root.Window.activeFocusItem)
            }
        }

        // The arrows move the choice and the focus within the group, round at either
        // end; Tab comes back to the chosen radio.
        function test_arrows_move_within_a_radio_group() {
            radios.current = 0
            findChild(radios, "radio-0").forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(radios.current, 1)
            verify(findChild(radios, "radio-1").activeFocus)
            keyClick(Qt.Key_Right)
            compare(radios.current, 0)
            verify(findChild(radios, "radio-0").activeFocus)
            keyClick(Qt.Key_Up)
            compare(radios.current, 1)
            toggle.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(findChild(radios, "radio-1").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(busy.activeFocus)
            radios.current = 0
        }

        function test_enter_and_space_press_a_button_data() {
            return [
                { tag: "return", key: Qt.Key_Return, modifiers: Qt.NoModifier, hits: 1 },
                { tag: "keypad enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, hits: 1 },
                { tag: "space", key: Qt.Key_Space, modifiers: Qt.NoModifier, hits: 1 },
                { tag: "shift+return", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, hits: 0 },
                { tag: "control+return", key: Qt.Key_Return, modifiers: Qt.ControlModifier, hits: 0 },
            ]
        }
        function test_enter_and_space_press_a_button(data) {
            first.forceActiveFocus()
            const hits = first.hits
            keyPress(data.key, data.modifiers)
            compare(first.hits, hits, "a button activates on release")
            keyRelease(data.key, data.modifiers)
            compare(first.hits, hits + data.hits)
        }

        function test_a_left_press_clicks_without_taking_focus() {
            const hits = first.hits
            mouseClick(first)
            compare(first.hits, hits + 1)
            verify(before.activeFocus)
        }

        function test_disabled_or_loading_button_takes_no_click_data() {
            return [ { tag: "disabled", button: off }, { tag: "loading", button: busy } ]
        }
        function test_disabled_or_loading_button_takes_no_click(data) {
            const b = data.button
            mouseClick(b)
            b.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(b.hits, 0)
        }

        function test_loading_keeps_the_width_and_the_focus() {
            busy.loading = false
            const width = busy.width
            busy.forceActiveFocus()
            busy.loading = true
            compare(busy.width, width)
            verify(busy.activeFocus)
            verify(findChild(busy, "buttonSpinner").visible)
        }

        function test_a_tip_shows_on_hover_and_names_an_icon_button() {
            const tip = findChild(tipped, "buttonTip")
            verify(tip)
            verify(!tip.visible)
            mouseMove(tipped, 5, 5)
            tryVerify(() => tip.opened)
            compare(tip.text, "Find a player")
            compare(tipped.Accessible.name, "Find a player")
            mouseMove(root, 790, 590)
            tryVerify(() => !tip.visible)
        }

        function test_checkbox_switch_and_radios_report_their_use() {
            box.checked = false
            mouseClick(box)
            verify(box.checked)
            toggle.forceActiveFocus()
            const was = toggle.checked
            keyClick(Qt.Key_Space)
            compare(toggle.checked, !was)
            mouseClick(findChild(radios, "radio-1"))
            compare(radios.current, 1)
            verify(findChild(radios, "radio-1").checked)
            verify(!findChild(radios, "radio-0").checked)
            radios.current = 0
        }

        function test_owner_takes_enter_and_escape_before_the_field() {
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Escape)
            compare(owner.taken, ["enter", "escape"])
            compare(field.accepts, 0)
            compare(owner.reached, [])
            verify(field.activeFocus)
        }

        function test_keys_not_taken_reach_the_field_then_its_ancestors() {
            field.forceActiveFocus()
            field.text = "abc"
            field.cursorPosition = 1
            keyClick(Qt.Key_Down)
            verify(owner.reached.indexOf(Qt.Key_Down) >= 0)
            owner.takeArrows = true
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Down)
            compare(owner.taken, ["up", "down"])
            // Without takesTab, Tab moves on and IndentInline is not offered.
            keyClick(Qt.Key_Tab)
            verify(!field.activeFocus)
            compare(owner.taken, ["up", "down"])
        }

        function test_tab_is_indent_inline_when_the_field_takes_it() {
            field.takesTab = true
            field.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            compare(owner.taken, ["indent"])
            verify(field.activeFocus)
            field.takesTab = false
        }

        function test_selection_is_readable_and_settable() {
            field.text = "hello world"
            field.select(6, 11)
            compare(field.selectedText, "world")
            field.text = ""
        }

        function test_masked_field_shows_no_text() {
            secret.text = "hunter22"
            verify(secret.displayText.indexOf("hunter") < 0)
            compare(secret.text, "hunter22")
            secret.text = ""
        }

        function test_dialog_traps_focus_and_escape_cancels() {
            opener.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => dialog.opened)
            // The cancelling button has the focus first.
            const stay = findChild(dialog.contentItem, "stay")
            tryVerify(() => stay.activeFocus)
            const inside = [stay, findChild(dialog.contentItem, "other"), findChild(dialog.contentItem, "leave"),
                            findChild(dialog.contentItem, "inside")]
            for (let i = 0; i < 9; ++i) {
                keyClick(i % 3 === 2 ? Qt.Key_Backtab : Qt.Key_Tab, i % 3 === 2 ? Qt.ShiftModifier : Qt.NoModifier)
                const now = root.Window.activeFocusItem
                verify(inside.indexOf(now) >= 0, "focus left the dialog for " + now)
            }
            // Escape in the body's field cancels too.
            findChild(dialog.contentItem, "inside").forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible)
            compare(dialog.answers, ["stay"])
            tryVerify(() => opener.activeFocus)
        }

        function test_dialog_button_reports_its_key_and_closes() {
            opener.forceActiveFocus()
            dialog.open()
            tryVerify(() => dialog.opened)
            mouseClick(findChild(dialog.contentItem, "leave"))
            tryVerify(() => !dialog.visible)
            compare(dialog.answers, ["leave"])
            verify(opener.activeFocus)
        }

        function test_scroll_handle_reaches_the_bottom_and_a_child() {
            const h = area.handle
            h.offset = 0
            compare(h.maxOffset, 30 * 40 - 200)
            h.scroll_to_bottom()
            compare(h.offset, h.maxOffset)
            verify(h.atBottom)
            // A child above the view comes in at the top, one below at the bottom.
            h.scroll_to(findChild(area, "row10"))
            compare(h.offset, 400)
            h.scroll_to(findChild(area, "row20"))
            compare(h.offset, 20 * 40 + 40 - 200)
            // A child in view leaves the scroll where it is.
            h.scroll_to(findChild(area, "row18"))
            compare(h.offset, 640)
            h.scroll_to(before)
            compare(h.offset, 640)
        }

        // Where the focused element lies in the view of the growing area: its top and
        // its bottom, from the view's top.
        function shown_span() {
            const at = below.mapToItem(growing, 0, 0)
            return [at.y, at.y + below.height]
        }

        function test_focus_stays_in_sight_when_content_above_grows_data() {
            return [
                { tag: "by a card", by: 120 },
                { tag: "by a line", by: 20 },
            ]
        }
        function test_focus_stays_in_sight_when_content_above_grows(data) {
            late.height = 150
            tryCompare(below, "y", 250)
            growing.handle.offset = 0
            below.forceActiveFocus()
            let span = shown_span()
            verify(span[0] >= 0 && span[1] <= growing.height, "brought into view: " + span)
            const content = below.y
            late.height = 150 + data.by
            // The column lays itself out on the next polish.
            tryCompare(below, "y", content + data.by)
            span = shown_span()
            verify(span[0] >= 0 && span[1] <= growing.height, "kept in view: " + span)
            before.forceActiveFocus()
        }

        function test_a_scrolled_view_is_not_pulled_back_to_the_focus() {
            late.height = 150
            tryCompare(below, "y", 250)
            growing.handle.offset = 0
            below.forceActiveFocus()
            const offset = growing.handle.offset
            mouseWheel(growing, 50, 50, 0, -120)
            const scrolled = growing.handle.offset
            verify(scrolled > offset)
            const content = below.y
            late.height = 250
            tryCompare(below, "y", content + 100)
            compare(growing.handle.offset, scrolled)
            before.forceActiveFocus()
        }

        function test_wheel_scrolls_at_the_platform_speed() {
            const h = area.handle
            h.offset = 0
            mouseWheel(area, 50, 50, 0, -120)
            compare(h.offset, Qt.styleHints.wheelScrollLines * 20)
            mouseWheel(area, 50, 50, 0, 240)
            compare(h.offset, 0)
        }
    }
}
