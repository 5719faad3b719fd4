import QtQuick
import QtTest
import Morvane.Games.Chess

Item {
    id: root
    width: 800
    height: 800

    Component {
        id: boardOf
        ChessBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The middle of a square in the root's coordinates, white at the bottom: the
        // frame's 17 px first.
        function at(board, name) {
            const column = name.charCodeAt(0) - 97
            const row = name.charCodeAt(1) - 49
            return { x: 20 + 17 + (column + 0.5) * board.cell, y: 20 + 17 + (7 - row + 0.5) * board.cell }
        }

        function test_a_click_on_a_piece_then_its_square_sends_the_move_once() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            verify(board.width > 0)
            let p = at(board, "e2")
            mouseClick(root, p.x, p.y)
            tryCompare(board.table, "picking", false)
            p = at(board, "e4")
            mouseClick(root, p.x, p.y)
            tryCompare(tables, "sent", ['{"type":"move","from":"e2","to":"e4"}'])
            // One move per position: the next clicks send nothing.
            mouseClick(root, at(board, "d2").x, at(board, "d2").y)
            mouseClick(root, at(board, "d4").x, at(board, "d4").y)
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_a_click_on_a_square_that_is_no_target_sends_nothing() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            mouseClick(root, at(board, "e2").x, at(board, "e2").y)
            mouseClick(root, at(board, "e5").x, at(board, "e5").y)
            wait(20)
            compare(tables.sent.length, 0)
        }

        function test_a_pawn_dragged_to_the_last_rank_is_promoted_to_a_queen() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("promotion") })
            const from = at(board, "e7")
            const to = at(board, "e8")
            mousePress(root, from.x, from.y)
            const steps = 12
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, 10,
                          Qt.LeftButton)
            mouseRelease(root, to.x, to.y)
            tryCompare(board.table, "picking", true)
            tryVerify(() => findChild(board, "picker").visible && findChild(board, "promote_q") !== null)
            compare(tables.sent.length, 0)
            const queen = findChild(board, "promote_q")
            verify(queen !== null)
            // The queen sits on the target square.
            const q = queen.mapToItem(root, queen.width / 2, queen.height / 2)
            fuzzyCompare(q.x, to.x, 1)
            fuzzyCompare(q.y, to.y, 1)
            mouseClick(root, to.x, to.y)
            tryCompare(tables, "sent", ['{"type":"move","from":"e7","to":"e8","promotion":"q"}'])
        }

        function test_the_open_picker_keeps_presses_from_the_squares_under_it() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("promotion") })
            mouseClick(root, at(board, "e7").x, at(board, "e7").y)
            mouseClick(root, at(board, "e8").x, at(board, "e8").y)
            tryCompare(board.table, "picking", true)
            tryVerify(() => findChild(board, "picker").visible && findChild(board, "promote_q") !== null)
            // e5 lies under the picker's knight: the knight is picked, the square hears nothing.
            mouseClick(root, at(board, "e5").x, at(board, "e5").y)
            tryCompare(tables, "sent", ['{"type":"move","from":"e7","to":"e8","promotion":"n"}'])
        }

        function test_escape_closes_the_picker() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("promotion") })
            mouseClick(root, at(board, "e7").x, at(board, "e7").y)
            mouseClick(root, at(board, "e8").x, at(board, "e8").y)
            tryCompare(board.table, "picking", true)
            tryVerify(() => findChild(board, "picker").visible && findChild(board, "promote_q") !== null)
            board.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(board.table, "picking", false)
            compare(tables.sent.length, 0)
        }
    }
}
