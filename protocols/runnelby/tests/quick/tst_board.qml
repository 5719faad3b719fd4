import QtQuick
import QtTest
import Morvane.Games.Runnelby

Item {
    id: root
    width: 1200
    height: 760

    Component {
        id: boardOf
        RunnelbyBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function clickOn(board, name) {
            const item = findChild(board, name)
            verify(item !== null, name)
            const p = item.mapToItem(board, item.width / 2, item.height / 2)
            mouseClick(board, p.x, p.y)
        }

        function test_stones_then_a_lit_row_send_that_take_once() {
            const table = tables.show("middle")
            const board = createTemporaryObject(boardOf, root, { table: table })
            verify(board.width > 0)
            // No row takes a click before stones are picked.
            verify(findChild(board, "row-0-2") === null)
            clickOn(board, "pick-pool-0-1")
            tryVerify(() => findChild(board, "row-0-2") !== null)
            // Only the rows a legal take goes into are lit.
            verify(findChild(board, "row-0-3") === null)
            verify(findChild(board, "ballast-0") !== null)
            clickOn(board, "row-0-2")
            tryCompare(tables, "sent", ['{"type":"take","from":"pool","pool":0,"colour":1,"into":"row","row":2}'])
            // The take left; nothing more goes out from this position.
            tryVerify(() => findChild(board, "pick-pool-0-1") === null)
            mouseClick(board, board.width / 2, board.height / 2)
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_a_basin_colour_then_the_ballast() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            clickOn(board, "basin-3")
            tryVerify(() => findChild(board, "ballast-0") !== null)
            clickOn(board, "ballast-0")
            tryCompare(tables, "sent", ['{"type":"take","from":"basin","colour":3,"into":"ballast"}'])
        }

        // The keyboard reaches the same choices: a basin colour, then a lit row.
        function test_the_keyboard_picks_and_places() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            root.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            compare(root.Window.activeFocusItem.objectName, "basin-0")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(board, "row-0-2") !== null)
            // The colour keeps its focus across the redraw.
            compare(root.Window.activeFocusItem.objectName, "basin-0")
            findChild(board, "row-0-2").forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryCompare(tables, "sent", ['{"type":"take","from":"basin","colour":0,"into":"row","row":2}'])
        }

        function test_off_turn_nothing_takes_a_click() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("waiting") })
            verify(findChild(board, "pick-pool-0-1") === null)
            mouseClick(board, board.width / 2, board.height / 2)
            wait(20)
            compare(tables.sent.length, 0)
        }

        function test_a_click_puts_the_round_summary_away() {
            const table = tables.show("scored")
            const board = createTemporaryObject(boardOf, root, { table: table })
            const summary = findChild(board, "round-summary")
            tryVerify(() => summary.visible)
            compare(summary.label, "Round 2")
            clickOn(board, "round-summary")
            tryVerify(() => !summary.visible)
        }
    }
}
