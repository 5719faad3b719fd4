import QtQuick
import QtTest
import Morvane.Games.ZovivoVe

Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: boardOf
        ZovivoVeBoard { x: 10; y: 10 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function centre(item) { return item.mapToItem(root, item.width / 2, item.height / 2) }

        function carry(from, to) {
            mousePress(root, from.x, from.y)
            const steps = 14
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, 10,
                          Qt.LeftButton)
        }

        function test_the_stock_carried_onto_a_pile_builds_once() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            const stock = findChild(board, "stock")
            const pile = findChild(board, "pile-2")
            verify(stock !== null && pile !== null)
            carry(centre(stock), centre(pile))
            tryVerify(() => findChild(pile, "dropFill").visible)
            const to = centre(pile)
            mouseRelease(root, to.x, to.y)
            tryCompare(tables, "sent", [JSON.stringify({ type: "build", from: "stock", pile: 2 })])
            wait(30)
            compare(tables.sent.length, 1)
        }

        function test_two_clicks_lay_a_hand_card() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            // The hand shows 1, 3, 5, 9, joker: the 1 is the first.
            const card = findChild(board, "hand-0")
            mouseClick(card)
            tryVerify(() => findChild(board, "hand-0").children[0] !== null)
            tryCompare(findChild(findChild(board, "hand-0"), "highlight"), "visible", true)
            wait(400)
            mouseClick(findChild(board, "pile-1"))
            tryCompare(tables, "sent", [JSON.stringify({ type: "build", from: "hand", card: 1, pile: 1 })])
        }

        function test_a_double_click_puts_the_card_back() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            const card = findChild(board, "hand-4")
            mouseDoubleClickSequence(card)
            wait(50)
            // The same delegate took both clicks: lifted, then put back.
            compare(findChild(board, "hand-4"), card)
            compare(findChild(card, "highlight").visible, false)
            compare(tables.sent.length, 0)
        }

        function test_a_card_carried_onto_the_felt_goes_back() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            const stock = findChild(board, "stock")
            const from = centre(stock)
            const to = { x: from.x + 300, y: 30 }
            carry(from, to)
            tryVerify(() => findChild(stock, "highlight").visible)
            mouseRelease(root, to.x, to.y)
            wait(40)
            compare(tables.sent.length, 0)
            compare(findChild(stock, "highlight").visible, false)
        }
    }
}
