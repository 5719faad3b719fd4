import QtQuick
import QtTest
import Morvane.Games.Augurin

Item {
    id: root
    width: 1200
    height: 760

    Component {
        id: boardOf
        AugurinBoard { x: 10; y: 10 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // A point on the shown strip of the card at a hand position, in the root's
        // coordinates: the next card of the fan covers the rest.
        function card(board, index) {
            const c = findChild(board, "card-" + index)
            verify(c !== null, "card " + index)
            return c.mapToItem(root, 6, c.height * 0.6)
        }

        function lit(board, index) {
            return board.table.handModel.get(index).lit
        }

        function withLight(board, light) {
            for (let i = 0; i < board.table.handModel.count; ++i)
                if (lit(board, i) === light) return i
            return -1
        }

        function shown(name) {
            const board = createTemporaryObject(boardOf, root, { table: tables.show(name) })
            tryVerify(() => findChild(board, "card-0") !== null)
            return board
        }

        function test_a_press_on_the_felt_puts_the_finished_trick_away_then_a_click_lifts() {
            const board = shown("middle")
            const i = withLight(board, 1)
            verify(i >= 0)
            // The finished trick is on show: the felt's corner puts it away.
            mouseClick(root, 20, 20)
            const p = card(board, i)
            mouseClick(root, p.x, p.y)
            tryVerify(() => lit(board, i) === 2)
            mouseClick(root, p.x, p.y)
            tryVerify(() => lit(board, i) === 1)
            mouseClick(root, p.x, p.y)
            tryVerify(() => lit(board, i) === 2)
            mousePress(root, 20, 20)
            mouseRelease(root, 20, 20)
            tryVerify(() => lit(board, i) === 1)
            compare(tables.sent.length, 0)
        }

        function test_a_card_dragged_to_the_middle_row_is_played() {
            const board = shown("middle")
            const i = withLight(board, 1)
            const from = card(board, i)
            const box = findChild(board, "trickBox")
            const to = box.mapToItem(root, box.width / 2, box.height / 2)
            mousePress(root, from.x, from.y)
            const steps = 12
            for (let s = 1; s <= steps; ++s)
                mouseMove(root, from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps, 10,
                          Qt.LeftButton)
            mouseRelease(root, to.x, to.y)
            tryCompare(tables.sent, "length", 1)
            verify(tables.sent[0].indexOf('"type":"play"') > 0)
        }

        function test_a_dimmed_card_clicked_twice_sends_nothing() {
            const board = shown("middle")
            const dim = withLight(board, 4)
            verify(dim >= 0)
            const p = card(board, dim)
            mouseDoubleClickSequence(root, p.x, p.y)
            wait(50)
            compare(tables.sent.length, 0)
        }

        function test_while_bidding_cards_do_not_drag() {
            const board = shown("start")
            const c = findChild(board, "card-0")
            verify(c.carrier === null)
            compare(withLight(board, 1), -1)
        }
    }
}
