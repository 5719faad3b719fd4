import QtQuick
import QtTest
import Morvane.Games.Sueca

Item {
    id: root
    width: 1100
    height: 760

    Component {
        id: boardOf
        SuecaBoard { x: 10; y: 10 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The centre of the card at a hand position, in the root's coordinates.
        function card(board, index) {
            const c = findChild(board, "card-" + index)
            verify(c !== null, "card " + index)
            return c.mapToItem(root, c.width / 2, c.height * 0.6)
        }

        // In the middle fixture the hand is drawn hearts ace first when it is the
        // first legal card in the row; find a card that the table marks playable.
        function playable(board) {
            const cards = board.table.handCards
            for (let i = 0; i < cards.length; ++i)
                if (cards[i].lit === 1) return i
            return -1
        }

        function test_a_single_click_lifts_and_a_press_on_the_felt_lowers() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            tryVerify(() => findChild(board, "card-0") !== null)
            const i = playable(board)
            const p = card(board, i)
            const lit = () => board.table.handCards[i].lit
            mouseClick(root, p.x, p.y)
            tryVerify(() => lit() === 2)
            // A second single click lowers it again, a third lifts it.
            mouseClick(root, p.x, p.y)
            tryVerify(() => lit() === 1)
            mouseClick(root, p.x, p.y)
            tryVerify(() => lit() === 2)
            // The felt's corner.
            mousePress(root, 20, 20)
            mouseRelease(root, 20, 20)
            tryVerify(() => lit() === 1)
            compare(tables.sent.length, 0)
        }

        function test_a_card_dragged_to_the_middle_row_is_played() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            tryVerify(() => findChild(board, "card-0") !== null)
            const i = playable(board)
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
            verify(tables.sent[0].indexOf('"suit":"hearts"') > 0)
        }

        function test_a_dimmed_card_clicked_twice_sends_nothing() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            tryVerify(() => findChild(board, "card-0") !== null)
            const cards = board.table.handCards
            let dim = -1
            for (let k = 0; k < cards.length; ++k) if (cards[k].lit === 4) { dim = k; break }
            verify(dim >= 0)
            const p = card(board, dim)
            mouseDoubleClickSequence(root, p.x, p.y)
            wait(50)
            compare(tables.sent.length, 0)
        }
    }
}
