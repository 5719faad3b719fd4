import QtQuick
import QtQuick.Controls
import QtTest
import Morvane.Games.Sudoku

Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: boardOf
        SudokuBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function cellOf(board, index) {
            const cell = findChild(board, "cell-" + index)
            verify(cell, "cell " + index)
            return cell
        }

        function test_a_chosen_cell_takes_a_typed_digit_once() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            verify(board.width > 0)
            const cell = cellOf(board, 12)
            mouseClick(cell)
            tryVerify(() => findChild(board, "reach-cell-12").checked)
            board.forceActiveFocus()
            keyClick(Qt.Key_5)
            tryCompare(tables, "sent", ['{"type":"place","cell":12,"digit":5}'])
            // One move per position: the next digit sends nothing.
            keyClick(Qt.Key_6)
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_a_keypad_click_places_its_digit_in_the_chosen_cell() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            mouseClick(cellOf(board, 13))
            const key = findChild(board, "digit-7")
            verify(key && key.width >= 44)
            mouseClick(key)
            tryCompare(tables, "sent", ['{"type":"place","cell":13,"digit":7}'])
        }

        function test_a_right_press_opens_the_cells_menu() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            const cell = cellOf(board, 6)
            mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton)
            const menu = findChild(board, "menu-cell-6")
            tryVerify(() => menu.open)
            // The right press chose the cell before the menu opened.
            tryVerify(() => findChild(board, "reach-cell-6").checked)
            const overlay = root.Overlay.overlay
            const labels = []
            for (let i = 0; i < 5; ++i) {
                const row = findChild(overlay, "dropdown-row" + i)
                verify(row, "row " + i)
                labels.push(row.row.kind === "separator" ? "-" : row.row.label)
            }
            compare(labels, ["4/6", "Erase", "Hint", "-", "Notes"])
            mouseClick(findChild(overlay, "dropdown-row1"))
            tryCompare(tables, "sent", ['{"type":"clear","cell":6}'])
            tryVerify(() => !menu.open)
        }

        function test_the_menu_key_opens_the_focused_cells_menu() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            findChild(board, "reach-cell-7").forceActiveFocus()
            keyClick(Qt.Key_Menu)
            const menu = findChild(board, "menu-cell-7")
            tryVerify(() => menu.open)
            compare(findChild(root.Overlay.overlay, "dropdown-row0").row.label, "2/9")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.open)
        }

        function test_a_given_cell_has_no_menu() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            const cell = cellOf(board, 0)
            mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton)
            wait(50)
            verify(!findChild(board, "menu-cell-0").open)
        }
    }
}
