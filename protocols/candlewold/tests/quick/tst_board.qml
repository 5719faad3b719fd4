import QtQuick
import QtTest
import Morvane.Games.Candlewold

Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: boardOf
        CandlewoldBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function chip(board, name) {
            const found = findChild(board, name)
            verify(found !== null, name)
            return found
        }

        function test_a_click_on_a_lit_chip_sends_one_bid() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("auction") })
            verify(board.width > 0)
            // Ann's face-down 2 and Bob's 4 take no click.
            let c = chip(board, "weight-2-0")
            mouseClick(c)
            c = chip(board, "weight-20-1")
            mouseClick(c)
            wait(20)
            compare(tables.sent.length, 0)
            // Ann's lit 5.
            c = chip(board, "weight-5-2")
            mouseClick(c)
            tryCompare(tables, "sent", ['{"type":"bid","weight":5}'])
            c = chip(board, "weight-3-1")
            mouseClick(c)
            wait(20)
            compare(tables.sent.length, 1)
        }
    }
}
