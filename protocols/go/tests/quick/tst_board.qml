import QtQuick
import QtTest
import Morvane.Games.Go

Item {
    id: root
    width: 900
    height: 800

    Component {
        id: boardOf
        GoBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The middle of point (x, y) in the root's coordinates: 9 px of frame, then a
        // label cell before the first point.
        function at(board, x, y) {
            return { x: 20 + 9 + (x + 1.5) * board.cell, y: 20 + 9 + (y + 1.5) * board.cell }
        }
        function pending(table, x, y) {
            return table.cells.get((y + 1) * table.cellCount + x + 1).pending
        }

        function test_a_legal_point_clicked_twice_sends_one_stone() {
            const table = tables.show("start")
            const board = createTemporaryObject(boardOf, root, { table: table })
            verify(board.width > 0)
            const p = at(board, 2, 6)
            mouseClick(root, p.x, p.y)
            tryVerify(() => pending(table, 2, 6))
            wait(20)
            compare(tables.sent.length, 0)
            mouseClick(root, p.x, p.y)
            tryCompare(tables, "sent", ['{"type":"place","point":{"x":2,"y":6}}'])
            tryVerify(() => !pending(table, 2, 6))
            // One move per position: further clicks send nothing.
            mouseClick(root, p.x, p.y)
            mouseClick(root, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_a_click_on_a_stone_takes_the_preview_back() {
            const table = tables.show("middle")
            const board = createTemporaryObject(boardOf, root, { table: table })
            let p = at(board, 0, 0)
            mouseClick(root, p.x, p.y)
            tryVerify(() => pending(table, 0, 0))
            p = at(board, 3, 3)  // a black stone
            mouseClick(root, p.x, p.y)
            tryVerify(() => !pending(table, 0, 0))
            p = at(board, 4, 3)  // the ko point
            mouseClick(root, p.x, p.y)
            mouseClick(root, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 0)
        }

        // Tab reaches the legal points in board order; Enter twice places the stone.
        function test_the_keyboard_places_a_stone() {
            const table = tables.show("middle")
            const board = createTemporaryObject(boardOf, root, { table: table })
            root.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            compare(root.Window.activeFocusItem.objectName, "reach-" + table.cells.get(21 + 1).name)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            tryVerify(() => pending(table, 1, 0))
            keyClick(Qt.Key_Return)
            tryCompare(tables, "sent", ['{"type":"place","point":{"x":1,"y":0}}'])
        }
    }
}
