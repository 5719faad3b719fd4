import QtQuick
import QtTest
import Morvane.Games.Klondike

Item {
    id: root
    width: 820
    height: 740

    Component {
        id: boardOf
        KlondikeBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The middle of a named child of the board, in the root's coordinates.
        function middle(board, name, dy) {
            const item = findChild(board, name)
            verify(item !== null, name)
            return item.mapToItem(root, item.width / 2, dy === undefined ? item.height / 2 : dy)
        }

        function drag(from, to) {
            mousePress(root, from.x, from.y)
            const steps = 12
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, 10,
                          Qt.LeftButton)
            mouseRelease(root, to.x, to.y)
        }

        function test_a_run_dragged_onto_a_column_leaves_once() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            verify(board.width > 0)
            // The ten of diamonds, grabbed near its top, carries the nine and the eight.
            const from = middle(board, "card-200", 10)
            const to = middle(board, "zone-tableau-1")
            drag(from, to)
            tryCompare(tables, "sent", ['{"type":"move","from":"tableau-3","to":"tableau-1","count":3}'])
            // The run lies where it was let go until the answer comes.
            tryVerify(() => board.table.animating)
            // One move per position: a second drag sends nothing.
            drag(middle(board, "card-300"), middle(board, "zone-tableau-2"))
            wait(30)
            compare(tables.sent.length, 1)
        }

        function test_a_double_click_sends_the_waste_card_to_its_foundation() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            const p = middle(board, "card-900")
            // One click: the card has two places to go, so nothing leaves.
            mouseClick(root, p.x, p.y)
            wait(30)
            compare(tables.sent.length, 0)
            pointer.doubleClick(root, p.x, p.y)
            tryCompare(tables, "sent", ['{"type":"move","from":"waste","to":"foundation-hearts","count":1}'])
        }

        function test_a_click_on_the_stock_draws() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            const p = middle(board, "stock")
            mouseClick(root, p.x, p.y)
            tryCompare(tables, "sent", ['{"type":"draw"}'])
        }

        function test_a_run_let_go_where_it_may_not_go_sends_nothing_and_goes_back() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            const card = findChild(board, "card-300")
            const x = card.x, y = card.y
            drag(middle(board, "card-300"), middle(board, "zone-tableau-6"))
            // It glides back from where it was let go.
            tryVerify(() => board.table.animating)
            tryVerify(() => !board.table.animating)
            compare(tables.sent.length, 0)
            // Let go over bare felt below the columns.
            drag(middle(board, "card-300"), Qt.point(700, 700))
            wait(30)
            compare(tables.sent.length, 0)
            tryVerify(() => !board.table.animating)
            compare(findChild(board, "card-300").x, x)
            compare(findChild(board, "card-300").y, y)
        }
    }
}
