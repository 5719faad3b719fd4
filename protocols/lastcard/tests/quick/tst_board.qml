import QtQuick
import QtTest
import Morvane.Games.LastCard

Item {
    id: root
    width: 900
    height: 760

    Component {
        id: boardOf
        LastCardBoard { x: 10; y: 10 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function centre(item) { return item.mapToItem(root, item.width / 2, item.height / 2) }

        // A fanned card shows its left strip: the next card covers the rest.
        function strip(item) { return item.mapToItem(root, 6, item.height * 0.7) }

        function carry(from, to) {
            mousePress(root, from.x, from.y)
            const steps = 14
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, 10,
                          Qt.LeftButton)
        }

        function test_two_sevens_carried_onto_the_pile_leave_as_one_play() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("pair") })
            const orange = findChild(board, "hand-11")
            const teal = findChild(board, "hand-12")
            verify(orange !== null && teal !== null)
            mouseClick(root, strip(orange).x, strip(orange).y)
            tryVerify(() => findChild(board, "hand-11").lifted)
            mouseClick(root, strip(teal).x, strip(teal).y)
            tryVerify(() => findChild(board, "hand-12").lifted)
            verify(findChild(board, "hand-11").lifted)
            const pile = findChild(board, "in-play")
            const landing = findChild(board, "discardLanding")
            carry(strip(findChild(board, "hand-12")), centre(pile))
            tryVerify(() => landing.lit)
            const to = centre(pile)
            mouseRelease(root, to.x, to.y)
            tryCompare(tables, "sent", [JSON.stringify({ type: "play", card: 11, then: [12] })])
            wait(30)
            compare(tables.sent.length, 1)
        }

        function test_a_lifted_wild_names_its_colour() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("playing") })
            const wild = findChild(board, "hand-15")
            verify(wild !== null)
            const p = centre(wild)
            mouseClick(root, p.x, p.y)
            tryVerify(() => findChild(board, "name-colour-teal") !== null)
            verify(findChild(board, "name-colour-plum") === null)
            compare(tables.sent.length, 0)
            const swatch = centre(findChild(board, "name-colour-teal"))
            mouseClick(root, swatch.x, swatch.y)
            tryCompare(tables, "sent", [JSON.stringify({ type: "play", card: 15, colour: "teal" })])
        }

        function test_a_card_carried_beside_the_pile_sends_nothing() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("playing") })
            const card = findChild(board, "hand-16")
            const from = centre(card)
            const to = { x: from.x, y: 14 }
            carry(from, to)
            mouseRelease(root, to.x, to.y)
            wait(40)
            compare(tables.sent.length, 0)
        }

        function test_the_draw_pile_draws() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("playing") })
            const p = centre(findChild(board, "draw-pile"))
            mouseClick(root, p.x, p.y)
            tryCompare(tables, "sent", [JSON.stringify({ type: "draw" })])
        }
    }
}
