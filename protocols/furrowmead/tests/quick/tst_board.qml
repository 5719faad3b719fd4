import QtQuick
import QtTest
import Morvane.Games.Furrowmead

Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: boardOf
        FurrowmeadBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function named(board, name) {
            const found = findChild(board, name)
            verify(found !== null, name)
            return found
        }

        // The squares of the large croft drawn as the placed shape.
        function preview(board) {
            const out = []
            for (let i = 0; i < 121; ++i)
                if (named(board, "square-" + i).look.highlight === 1) out.push(i)
            return out
        }

        function test_the_shape_dragged_onto_the_croft_snaps_and_stays() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            verify(board.width > 0)
            const corner = named(board, "shape-2")  // the L's corner, cell [1, 1]
            const target = named(board, "square-" + (5 * 11 + 5))
            mousePress(corner, corner.width / 2, corner.height / 2)
            const from = corner.mapToItem(target, corner.width / 2, corner.height / 2)
            for (let step = 1; step <= 10; ++step)
                mouseMove(target, from.x + (target.width / 2 - from.x) * step / 10,
                          from.y + (target.height / 2 - from.y) * step / 10)
            // The corner over [5, 5] aims at [4, 4]; the nearest legal corner places the L at [3, 3].
            tryVerify(() => preview(board).length === 3)
            compare(preview(board), [3 * 11 + 3, 4 * 11 + 3, 4 * 11 + 4])
            // The lifted shape hangs round the pointer: its corner cell under it.
            const lifted = named(board, "lifted")
            verify(lifted.visible)
            const held = lifted.mapToItem(target, lifted.width / 2, lifted.height / 2)
            fuzzyCompare(held.x, target.width / 2, 2)
            fuzzyCompare(held.y, target.height / 2, 2)
            mouseRelease(target, target.width / 2, target.height / 2)
            wait(20)
            verify(!lifted.visible)
            compare(preview(board), [3 * 11 + 3, 4 * 11 + 3, 4 * 11 + 4])
            compare(tables.sent.length, 0)
            verify(keys.press(board.table, "enter"))
            tryCompare(tables, "sent", ['{"type":"draw","card":7,"option":1,"cells":[[3,3],[4,3],[4,4]],"crop":"barley"}'])
            verify(!keys.press(board.table, "enter"))
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_a_click_on_a_ringed_square_places_the_shape() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            mouseClick(named(board, "square-" + (0 * 11 + 5)))  // drawn, not ringed
            wait(20)
            compare(preview(board).length, 0)
            mouseClick(named(board, "square-" + (2 * 11 + 3)))
            tryVerify(() => preview(board).length === 3)
            compare(preview(board), [2 * 11 + 3, 3 * 11 + 3, 3 * 11 + 4])
        }

        function test_a_crop_chip_under_the_pointer_explains_the_crop() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            const chip = named(board, "crop-1")
            mouseMove(chip, chip.width / 2, chip.height / 2)
            tryVerify(() => named(board, "line-0").row.text === "Kale counts for B Kale yards, D Shelter belt.")
            mouseMove(root, 2, 2)
            tryVerify(() => named(board, "line-0").row.text.startsWith("Rest the pointer"))
        }
    }
}
