import QtQuick
import QtTest
import Morvane.Games.Skitgubbe

Item {
    id: root
    width: 1100
    height: 800

    Component {
        id: boardOf
        SkitgubbeBoard { x: 10; y: 10 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The play fixture's hand as drawn: 9♣ 8♠ 8♥ 8♦ 7♠ 7♥ 5♦ 3♣.
        function indexOf(board, suit, rank) {
            const cards = board.table.handCards
            for (let i = 0; i < cards.length; ++i)
                if (cards[i].suit === suit && cards[i].rank === rank) return i
            return -1
        }

        // A fanned card shows its left strip; the next card covers the rest.
        function strip(board, index) {
            const c = findChild(board, "card-" + index)
            verify(c !== null, "card " + index)
            return c.mapToItem(root, 6, c.height * 0.5)
        }

        function drag(from, to) {
            mousePress(root, from.x, from.y)
            const steps = 12
            for (let s = 1; s <= steps; ++s)
                mouseMove(root, from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps, 10,
                          Qt.LeftButton)
            mouseRelease(root, to.x, to.y)
        }

        function board(name) {
            const b = createTemporaryObject(boardOf, root, { table: tables.show(name) })
            tryVerify(() => findChild(b, "card-0") !== null || b.table.handCards.length === 0)
            return b
        }

        function test_two_sevens_lifted_and_dragged_to_the_pile_leave_once() {
            const b = board("play")
            const spades = indexOf(b, 0, 7)
            const hearts = indexOf(b, 1, 7)
            verify(spades >= 0 && hearts >= 0)
            let p = strip(b, spades)
            mouseClick(root, p.x, p.y)
            tryVerify(() => b.table.handCards[spades].lit === 2)
            p = strip(b, hearts)
            mouseClick(root, p.x, p.y)
            tryVerify(() => b.table.handCards[hearts].lit === 2)
            verify(b.table.handCards[spades].lit === 2)
            compare(tables.sent.length, 0)
            const pile = findChild(b, "landing")
            const to = pile.mapToItem(root, pile.width / 2, pile.height / 2)
            drag(strip(b, hearts), to)
            tryCompare(tables.sent, "length", 1)
            compare(tables.sent[0], '{"type":"play","cards":[{"suit":"hearts","rank":7},{"suit":"spades","rank":7}]}')
            // The position's moves left with it: another drag sends nothing.
            wait(50)
            drag(strip(b, indexOf(b, 2, 8)), to)
            wait(50)
            compare(tables.sent.length, 1)
        }

        function test_enter_on_a_focused_card_is_one_click() {
            const b = board("play")
            const nine = indexOf(b, 3, 9)
            const face = findChild(b, "face-" + nine)
            verify(face !== null)
            face.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => b.table.handCards[nine].lit === 2)
            // A second Enter lowers it: two keyboard clicks never play.
            keyClick(Qt.Key_Return)
            tryVerify(() => b.table.handCards[nine].lit === 1)
            compare(tables.sent.length, 0)
        }

        function test_the_keyboard_chooses_a_face_down_card_and_never_turns_it() {
            const b = board("blind")
            const down = findChild(b, "skitgubbe-down-0")
            verify(down !== null)
            down.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => b.table.cells[0].downChosen)
            keyClick(Qt.Key_Space)
            tryVerify(() => !b.table.cells[0].downChosen)
            compare(tables.sent.length, 0)
        }

        function test_a_press_on_the_felt_drops_the_lifted_cards() {
            const b = board("play")
            const nine = indexOf(b, 3, 9)
            const p = strip(b, nine)
            mouseClick(root, p.x, p.y)
            tryVerify(() => b.table.handCards[nine].lit === 2)
            // A press on a hand card keeps the choice for its own click.
            const other = strip(b, indexOf(b, 3, 3))
            mousePress(root, other.x, other.y)
            compare(b.table.handCards[nine].lit, 2)
            mouseRelease(root, other.x, other.y)
            mouseClick(root, p.x, p.y)
            tryVerify(() => b.table.handCards[nine].lit === 2)
            mousePress(root, 20, 20)
            mouseRelease(root, 20, 20)
            tryVerify(() => b.table.handCards[nine].lit === 1)
            compare(tables.sent.length, 0)
        }
    }
}
