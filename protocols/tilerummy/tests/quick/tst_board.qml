import QtQuick
import QtTest
import Morvane.Games.TileRummy

Item {
    id: root
    width: 1200
    height: 900

    Component {
        id: boardOf
        TileRummyBoard { x: 10; y: 10 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function centre(item) { return item.mapToItem(root, item.width / 2, item.height / 2) }

        function drag(from, to) {
            mousePress(root, from.x, from.y)
            const steps = 14
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps, 10,
                          Qt.LeftButton)
            mouseRelease(root, to.x, to.y)
        }

        function test_a_rack_tile_dragged_onto_a_sets_end_joins_it() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("runs") })
            tryVerify(() => board.width > 0)
            compare(board.table.tableTiles.count, 7)
            const tile = findChild(board, "tile-1")
            const end = findChild(board, "place-end:0")
            verify(tile !== null && end !== null)
            drag(centre(tile), centre(end))
            tryCompare(board.table.tableTiles, "count", 8)
            compare(board.table.rackTiles.count, 9)
            // Nothing was played: the turn is only drafted.
            compare(tables.sent.length, 0)
        }

        function test_a_set_dragged_by_its_strip_moves_to_empty_felt() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("runs") })
            tryVerify(() => board.width > 0)
            const handle = findChild(board, "handle-1")
            const cell = findChild(board, "cell-cell:0:3")
            verify(handle !== null && cell !== null)
            const from = handle.mapToItem(root, 2, handle.height / 2)
            // The cell is covered once the set lies on it, and leaves the board.
            const x = cell.x, y = cell.y
            drag(from, centre(cell))
            tryVerify(() => findChild(board, "set-1") !== null && findChild(board, "set-1").y === y)
            compare(findChild(board, "set-1").x, x)
            compare(findChild(board, "cell-cell:0:3"), null)
        }

        function test_a_carried_tile_lights_only_the_targets_of_tiles() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("runs") })
            tryVerify(() => board.width > 0)
            const tile = findChild(board, "tile-1")
            const cell = findChild(board, "cell-cell:15:3")
            const from = centre(tile), to = centre(cell)
            mousePress(root, from.x, from.y)
            for (let i = 1; i <= 14; ++i)
                mouseMove(root, from.x + (to.x - from.x) * i / 14, from.y + (to.y - from.y) * i / 14, 10, Qt.LeftButton)
            tryVerify(() => findChild(cell, "forTile").lit)
            verify(!findChild(cell, "forSet").lit)
            // The rack and the felt know the tile is carried.
            compare(board.table.carrying, 1)
            mouseRelease(root, to.x, to.y)
            tryCompare(board.table.tableTiles, "count", 8)
        }

        function test_a_marked_group_is_carried_as_one() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("runs") })
            tryVerify(() => board.width > 0)
            for (const id of [3, 1, 2]) {
                const t = findChild(board, "tile-" + id)
                mouseClick(root, centre(t).x, centre(t).y)
            }
            tryVerify(() => findChild(board, "tile-1").row.group !== undefined)
            compare(findChild(board, "tile-1").row.group.length, 3)
            const end = findChild(board, "place-end:0")
            drag(centre(findChild(board, "tile-2")), centre(end))
            tryCompare(board.table.tableTiles, "count", 10)
            compare(board.table.rackTiles.count, 7)
        }

        function test_a_click_marks_a_tile() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("runs") })
            tryVerify(() => board.width > 0)
            const tile = findChild(board, "tile-41")
            mouseClick(root, centre(tile).x, centre(tile).y)
            tryVerify(() => findChild(board, "tile-41").row.outlined)
        }
    }
}
