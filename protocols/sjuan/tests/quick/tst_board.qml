import QtQuick
import QtTest
import Morvane.Games.Sjuan

Item {
    id: root
    width: 1100
    height: 760

    Component {
        id: boardOf
        SjuanBoard { x: 10; y: 10 }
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

        readonly property string sevenOfHearts: JSON.stringify({ type: "play", card: { suit: "hearts", rank: 7 } })

        function test_a_card_carried_onto_its_pile_sends_one_lay() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            const card = findChild(board, "card-1-7")
            verify(card !== null)
            const rows = findChild(board, "rows")
            const target = findChild(board, "column-Hearts")
            verify(target !== null)
            carry(centre(card), centre(target))
            tryVerify(() => rows.lit)
            const to = centre(target)
            mouseRelease(root, to.x, to.y)
            tryCompare(tables, "sent", [sevenOfHearts])
            wait(30)
            compare(tables.sent.length, 1)
        }

        function test_a_click_lifts_and_the_felt_puts_it_down() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            const card = findChild(board, "card-1-7")
            const p = centre(card)
            mouseClick(root, p.x, p.y)
            tryVerify(() => findChild(board, "card-1-7").lifted)
            // A second click on the lifted card puts it down, a third lifts it again.
            wait(600)
            mouseClick(root, p.x, p.y - 10)
            tryVerify(() => !findChild(board, "card-1-7").lifted)
            wait(600)
            mouseClick(root, p.x, p.y)
            tryVerify(() => findChild(board, "card-1-7").lifted)
            mouseClick(root, 30, 300)
            tryVerify(() => !findChild(board, "card-1-7").lifted)
            compare(tables.sent.length, 0)
        }

        function test_a_card_carried_beside_the_rows_sends_nothing() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            const card = findChild(board, "card-1-7")
            const from = centre(card)
            const to = { x: from.x, y: 14 }
            carry(from, to)
            mouseRelease(root, to.x, to.y)
            wait(40)
            compare(tables.sent.length, 0)
        }
    }
}
