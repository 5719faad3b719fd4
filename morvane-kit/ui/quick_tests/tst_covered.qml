import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtTest
import Morvane.Kit

// A tap on an open menu's entry belongs to the menu alone: the rows, tiles and
// context-menu wrappers drawn beneath it never hear it.
Item {
    id: root
    width: 640
    height: 520

    Rectangle {
        id: start
        width: 20; height: 20
        activeFocusOnTab: true
    }

    Dropdowned {
        id: trigger
        x: 20; y: 20; width: 200
        text: "Menu"
        build: (w) => menus.open("cover", w)
    }
    // Beneath the trigger's menu: a row, and a tile wrapped in a context menu.
    Reach {
        id: row
        objectName: "row"
        x: 20; y: 60; width: 300; height: 44
        key: "row"
        label: "Row"
        property int hits: 0
        onActivated: hits++
    }
    ContextDropdown {
        id: tileMenu
        x: 20; y: 108; width: 300; height: 90
        build: (w) => menus.open("tile", w)
        Reach {
            id: tile
            anchors.fill: parent
            key: "tile"
            label: "Tile"
            property int hits: 0
            onActivated: hits++
        }
    }
    // Beside them, a second tile for the context menu to open over.
    ContextDropdown {
        id: otherMenu
        x: 340; y: 60; width: 280; height: 300
        build: (w) => menus.open("other", w)
        Reach {
            id: other
            anchors.fill: parent
            key: "other"
            label: "Other"
            property int hits: 0
            onActivated: hits++
        }
    }

    Dialog {
        id: dialog
        title: "Sure?"
        buttons: [{ key: "yes", label: "Yes" }, { key: "no", label: "No", cancel: true }]
        Reach {
            id: inDialog
            width: 200; height: 30
            key: "in-dialog"
            label: "In the dialog"
            property int hits: 0
            onActivated: hits++
        }
    }

    // A menu whose owner drops its model as it goes, as the game screen's moves menu
    // does: the panel outlives the model for a moment.
    Item {
        id: host
        x: 340; y: 380; width: 200; height: 30
        property Dropdown menu: null
        function open() { menu = menus.open("host", 300) }
        Connections {
            target: host.menu
            function onDismissed() { host.menu = null }
        }
        Popup {
            id: hosted
            parent: host
            y: host.height + 4
            padding: 0
            background: null
            focus: true
            closePolicy: Popup.CloseOnPressOutside
            visible: host.menu !== null
            onAboutToHide: if (host.menu) host.menu.pressedOutside()
            contentItem: Loader {
                active: host.menu !== null
                focus: true
                sourceComponent: DropdownPanel { vm: host.menu; focus: true }
            }
        }
    }

    function entry(index) {
        const panels = []
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === "dropdown-row" + index && c.visible) panels.push(c)
                walk(c)
            }
        }
        walk(root.Window.window.contentItem)
        return panels.length === 1 ? panels[0] : null
    }

    TestCase {
        name: "Covered"
        when: windowShown

        function init() {
            menus.chosen = ""
            row.hits = 0
            tile.hits = 0
            other.hits = 0
            start.forceActiveFocus()
        }
        function cleanup() {
            keyClick(Qt.Key_Escape)
            tryVerify(() => !trigger.menuOpen && !tileMenu.open && !otherMenu.open && !hosted.visible)
        }

        function choose(index) {
            tryVerify(() => root.entry(index) !== null)
            const e = root.entry(index)
            // Where the menu is drawn is where it takes presses.
            waitForRendering(e)
            mouseClick(e, e.width / 2, e.height / 2)
        }

        // Each entry of the trigger's menu lies over the row or the tile.
        function test_dropdown_entry_over_row_and_tile_data() {
            return [{ tag: "over the row", index: 0, below: "row" }, { tag: "over the tile", index: 2, below: "tile" }]
        }
        function test_dropdown_entry_over_row_and_tile(data) {
            // Opened from the keys: a click on the trigger this close to the entry's
            // would make the two one double click.
            trigger.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => trigger.menuOpen)
            tryVerify(() => root.entry(data.index) !== null)
            const e = root.entry(data.index)
            const under = data.below === "row" ? row : tile
            const at = e.mapToItem(under, e.width / 2, e.height / 2)
            verify(at.x >= 0 && at.y >= 0 && at.x < under.width && at.y < under.height, "the entry lies over it")
            choose(data.index)
            tryVerify(() => !trigger.menuOpen)
            compare(menus.chosen, "cover " + (data.index + 1))
            compare(row.hits, 0)
            compare(tile.hits, 0)
            verify(!tileMenu.open)
        }

        function test_context_menu_entry_over_its_tile() {
            mouseClick(other, 20, 20, Qt.RightButton)
            tryVerify(() => otherMenu.open)
            choose(1)
            tryVerify(() => !otherMenu.open)
            compare(menus.chosen, "other 2")
            compare(other.hits, 0)
        }

        // A right press on an entry opens no second menu from the tile beneath.
        function test_right_press_on_entry_opens_nothing_beneath() {
            mouseClick(other, 20, 20, Qt.RightButton)
            tryVerify(() => otherMenu.open)
            tryVerify(() => root.entry(1) !== null)
            const e = root.entry(1)
            mouseClick(e, e.width / 2, e.height / 2, Qt.RightButton)
            verify(otherMenu.open)
            compare(other.hits, 0)
        }

        // Once the menu is gone, the row takes taps again.
        function test_row_answers_after_the_menu_closes() {
            trigger.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => trigger.menuOpen)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !trigger.menuOpen)
            mouseClick(row, 10, 10)
            compare(row.hits, 1)
        }

        // A modal dialog and its dimmed backdrop keep every press for themselves, and
        // what lies inside the dialog still takes its own.
        function test_dialog_and_backdrop_over_a_tile() {
            inDialog.hits = 0
            dialog.open()
            tryVerify(() => dialog.opened)
            mouseClick(inDialog, 10, 10)
            compare(inDialog.hits, 1)
            const body = dialog.contentItem
            const inside = other.mapFromItem(body, body.width - 5, 5)
            verify(inside.x >= 0 && inside.x < other.width && inside.y >= 0 && inside.y < other.height)
            mouseClick(other, inside.x, inside.y)
            mouseClick(other, other.width - 5, other.height - 5)
            compare(other.hits, 0)
            dialog.close()
            tryVerify(() => !dialog.visible)
        }

        // However the menu goes, the panel left for a moment without its model says
        // nothing (a warning fails the run).
        function test_menu_whose_model_goes_first_data() {
            return [{ tag: "escape" }, { tag: "press outside" }, { tag: "choosing a row" }]
        }
        function test_menu_whose_model_goes_first(data) {
            host.open()
            tryVerify(() => hosted.opened)
            tryVerify(() => root.entry(1) !== null)
            if (data.tag === "escape") {
                keyClick(Qt.Key_Down)
                keyClick(Qt.Key_Escape)
            } else if (data.tag === "press outside") {
                mouseClick(root, 5, root.height - 5)
            } else {
                const e = root.entry(1)
                mouseClick(e, e.width / 2, e.height / 2)
                compare(menus.chosen, "host 2")
            }
            tryVerify(() => host.menu === null && !hosted.visible)
            // The model itself goes on the next turn of the event loop.
            wait(0)
        }
    }
}
