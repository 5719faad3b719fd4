import QtQuick
import QtTest
import Morvane.Games.FourInARow

Item {
    id: root
    width: 800
    height: 700

    Component {
        id: boardOf
        InARowBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The middle of a cell, in the board's coordinates: 10 px of frame first.
        function at(board, column, row) {
            return { x: 10 + (column + 0.5) * board.cell, y: 10 + (row + 0.5) * board.cell }
        }

        function test_a_press_on_a_legal_column_sends_its_drop() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            verify(board.width > 0)
            // The top of column 4: the disc drops to its landing hole.
            let p = at(board, 4, 0)
            mouseClick(board, p.x, p.y)
            tryCompare(tables, "sent", ['{"type":"drop","column":4}'])
            // One move per position: the next press sends nothing.
            p = at(board, 5, 0)
            mouseClick(board, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_a_full_column_takes_no_press() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            const p = at(board, 3, 2)
            mouseClick(board, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 0)
        }

        function test_a_square_takes_its_placement() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("three") })
            let p = at(board, 1, 1)  // taken
            mouseClick(board, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 0)
            p = at(board, 2, 0)
            mouseClick(board, p.x, p.y)
            tryCompare(tables, "sent", ['{"type":"place","column":2,"row":0}'])
        }

        // Tab reaches the landing holes in board order, shows where the disc goes and
        // Enter drops it; cells where nothing plays are no tab stops.
        function test_the_keyboard_reaches_and_plays_the_landing_holes() {
            const table = tables.show("middle")
            const board = createTemporaryObject(boardOf, root, { table: table })
            root.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            const hole = table.cells.get(2 * 7 + 2)
            compare(root.Window.activeFocusItem.objectName, "reach-" + hole.name)
            tryVerify(() => table.cells.get(2 * 7 + 2).hasPreview)
            keyClick(Qt.Key_Tab)
            compare(root.Window.activeFocusItem.objectName, "reach-" + table.cells.get(4 * 7 + 1).name)
            tryVerify(() => !table.cells.get(2 * 7 + 2).hasPreview)
            keyClick(Qt.Key_Return)
            tryCompare(tables, "sent", ['{"type":"drop","column":1}'])
        }

        function test_hovering_a_column_previews_its_landing_hole() {
            const table = tables.show("middle")
            const board = createTemporaryObject(boardOf, root, { table: table })
            const p = at(board, 1, 0)
            mouseMove(board, p.x, p.y)
            tryVerify(() => table.cells.get(4 * 7 + 1).hasPreview)
            verify(!table.cells.get(5 * 7 + 1).hasPreview)
            mouseMove(board, -5, -5)
            tryVerify(() => !table.cells.get(4 * 7 + 1).hasPreview)
        }
    }
}
