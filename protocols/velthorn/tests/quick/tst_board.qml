import QtQuick
import QtTest
import Morvane.Games.Velthorn

Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: boardOf
        VelthornBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function test_two_clicks_on_a_legal_square_place_the_tile() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            verify(board.width > 0)
            const square = findChild(board, "square-0")
            verify(square)
            mouseClick(square)
            wait(20)
            compare(tables.sent.length, 0)
            mouseClick(square)
            tryCompare(tables, "sent", ['{"type":"place","x":1,"y":0,"rotation":1}'])
            // The squares are gone: nothing more leaves.
            wait(20)
            verify(!findChild(board, "square-0"))
            compare(tables.sent.length, 1)
        }

        function test_the_keyboard_posts_a_ranger() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("ranger") })
            const post = findChild(board, "spot-0")
            verify(post)
            compare(post.Accessible.name, "Open post 1")
            post.forceActiveFocus()
            keyClick(Qt.Key_Return)
            wait(20)
            compare(tables.sent.length, 0)
            keyClick(Qt.Key_Return)
            tryCompare(tables, "sent", ['{"type":"ranger","spot":0}'])
        }

        function test_a_drag_pans_and_does_not_click() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("start") })
            mouseClick(findChild(board, "zoom_in"))
            wait(20)
            const tile = findChild(board, "tile:0,0")
            const square = findChild(board, "square-0")
            const before = tile.x
            const from = square.mapToItem(board, square.width / 2, square.height / 2)
            mousePress(board, from.x, from.y)
            for (let i = 1; i <= 6; ++i) mouseMove(board, from.x + 10 * i, from.y)
            mouseRelease(board, from.x + 60, from.y)
            tryVerify(() => tile.x > before + 30)
            // A second press and release on the square is a first click only.
            mouseClick(findChild(board, "square-0"))
            wait(20)
            compare(tables.sent.length, 0)
        }
    }
}
