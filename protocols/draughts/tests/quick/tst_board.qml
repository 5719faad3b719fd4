import QtQuick
import QtTest
import Morvane.Games.Draughts

Item {
    id: root
    width: 900
    height: 800

    Component {
        id: boardOf
        DraughtsBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The middle of a board square (row, column) in the root's coordinates: the
        // board is not turned for the first seat; 11 px of frame first.
        function at(board, row, col) {
            return { x: 20 + 11 + (col + 0.5) * board.side, y: 20 + 11 + (row + 0.5) * board.side }
        }
        function path(cells) {
            return JSON.stringify({ type: "move", path: cells.map(c => ({ row: c[0], col: c[1] })) })
        }

        function test_a_man_carried_onto_a_landing_square_sends_that_move() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            verify(board.width > 0)
            const from = at(board, 5, 6)
            const to = at(board, 4, 7)
            mousePress(root, from.x, from.y)
            const steps = 12
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, 10,
                          Qt.LeftButton)
            // The square lights under the carried man.
            const target = findChild(board, "square-" + (4 * 8 + 7))
            verify(target !== null)
            tryVerify(() => findChild(target, "dropFill").visible)
            mouseRelease(root, to.x, to.y)
            tryCompare(tables, "sent", [path([[5, 6], [4, 7]])])
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_a_two_jump_capture_click_by_click() {
            const table = tables.show("capture")
            const board = createTemporaryObject(boardOf, root, { table: table })
            // Taking is compulsory: the pieces that can take have a ring.
            tryVerify(() => findChild(findChild(board, "square-" + (6 * 8 + 1)), "mustRing").visible)
            for (const c of [[6, 1], [4, 3]]) {
                const p = at(board, c[0], c[1])
                mouseClick(root, p.x, p.y)
            }
            tryVerify(() => findChild(findChild(board, "square-" + (4 * 8 + 3)), "pickedDot").visible)
            // A click that fits no path changes nothing and sends nothing.
            let p = at(board, 3, 6)
            mouseClick(root, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 0)
            p = at(board, 2, 5)
            mouseClick(root, p.x, p.y)
            tryCompare(tables, "sent", [path([[6, 1], [4, 3], [2, 5]])])
        }

        function test_a_click_that_fits_no_path_sends_nothing() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            for (const c of [[7, 0], [5, 6], [3, 6], [2, 3]]) {
                const p = at(board, c[0], c[1])
                mouseClick(root, p.x, p.y)
            }
            wait(30)
            compare(tables.sent.length, 0)
        }
    }
}
