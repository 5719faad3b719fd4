import QtQuick
import QtTest
import Morvane.Games.Backgammon

Item {
    id: root
    width: 900
    height: 640

    Component {
        id: boardOf
        BackgammonBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The middle of the top disc that may be dragged from a point, in the root's
        // coordinates.
        function checker(board, place) {
            const list = board.table.checkers
            for (let i = 0; i < list.count; ++i) {
                const row = list.get(i)
                if (row.place === place && row.draggable)
                    return { x: 20 + row.x + row.size / 2, y: 20 + row.y + row.size / 2 }
            }
            return null
        }
        // The middle of a point.
        function point(board, n) {
            const row = board.table.points.get(n - 1)
            return { x: 20 + row.x + row.w / 2, y: 20 + row.y + row.h / 2 }
        }

        function drag(from, to) {
            mousePress(root, from.x, from.y)
            const steps = 12
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, 10,
                          Qt.LeftButton)
        }

        function test_checkers_dragged_onto_lit_points_leave_in_the_servers_order() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            verify(board.width > 0)
            const six = checker(board, 6)
            verify(six !== null)
            drag(six, point(board, 5))
            // While carried, the checker's places are lit.
            tryVerify(() => board.table.points.get(4).target === true)
            mouseRelease(root, point(board, 5).x, point(board, 5).y)
            tryVerify(() => board.table.points.get(4).target === false)
            drag(checker(board, 8), point(board, 5))
            mouseRelease(root, point(board, 5).x, point(board, 5).y)
            wait(20)
            compare(tables.sent.length, 0)
            board.table.perform("submit")
            tryCompare(tables, "sent",
                       ['{"type":"move","moves":[{"from":8,"to":5,"dice":3},{"from":6,"to":5,"dice":1}]}'])
            board.table.perform("submit")
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_a_drop_where_the_checker_cannot_go_sends_nothing() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            drag(checker(board, 24), point(board, 15))
            mouseRelease(root, point(board, 15).x, point(board, 15).y)
            wait(20)
            board.table.perform("submit")
            wait(20)
            compare(tables.sent.length, 0)
            verify(checker(board, 24) !== null)
        }

        function test_a_click_on_a_checker_and_then_a_point_moves_it() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("bearoff") })
            const six = checker(board, 6)
            mouseClick(root, six.x, six.y)
            tryVerify(() => findChild(board, "off") !== null)
            const off = findChild(board, "off")
            const tray = off.mapToItem(root, off.width / 2, off.height / 2)
            mouseClick(root, tray.x, tray.y)
            const four = checker(board, 4)
            mouseClick(root, four.x, four.y)
            mouseClick(root, tray.x, tray.y)
            board.table.perform("submit")
            tryCompare(tables, "sent",
                       ['{"type":"move","moves":[{"from":6,"to":25,"dice":6},{"from":4,"to":25,"dice":4}]}'])
        }

        function test_a_click_puts_the_round_result_away() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("round") })
            const result = findChild(board, "result")
            tryVerify(() => result.visible)
            const middle = result.mapToItem(root, result.width / 2, result.height / 2)
            mouseClick(root, middle.x, middle.y)
            tryVerify(() => !result.visible)
        }
    }
}
