import QtQuick
import QtTest
import Morvane.Games.Rodizid

Item {
    id: root
    width: 800
    height: 800

    Component {
        id: boardOf
        RodizidBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The middle of a cell, in the board's coordinates: 11 px of frame first.
        function at(board, column, row) {
            return { x: 11 + (column + 0.5) * board.c, y: 11 + (row + 0.55) * board.c }
        }

        function test_a_click_on_a_playable_pawn_sends_its_move() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            verify(board.width > 0)
            // Bob's pawn and Ann's pawn in her home column take no click.
            let p = at(board, 7, 6)
            mouseClick(board, p.x, p.y)
            p = at(board, 2, 5)
            mouseClick(board, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 0)
            // Ann's piece 1 on the loop.
            p = at(board, 6, 2)
            mouseClick(board, p.x, p.y)
            tryCompare(tables, "sent", ['{"type":"move","piece":1}'])
            // One move per position.
            p = at(board, 1, 1)
            mouseClick(board, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_the_keyboard_reaches_the_playable_pawns() {
            const table = tables.show("middle")
            const board = createTemporaryObject(boardOf, root, { table: table })
            root.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            compare(root.Window.activeFocusItem.objectName, "reach-piece-0")
            keyClick(Qt.Key_Tab)
            compare(root.Window.activeFocusItem.objectName, "reach-piece-1")
            keyClick(Qt.Key_Return)
            tryCompare(tables, "sent", ['{"type":"move","piece":1}'])
        }
    }
}
