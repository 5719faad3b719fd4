import QtQuick
import QtTest
import Morvane.Games.Saltmere

Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: boardOf
        SaltmereBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function offers(table) { return JSON.stringify(actions.of(table)) }

        function test_a_free_card_offers_its_moves_and_one_plays() {
            const table = tables.show("play")
            const board = createTemporaryObject(boardOf, root, { table: table })
            verify(board.width > 0)
            compare(offers(table), '["resign:Resign"]')
            const sawmill = findChild(board, "slot-3")
            verify(sawmill)
            mouseClick(sawmill)
            tryVerify(() => offers(table) === '["build:Build (2 coins)","discard:Discard (+1 coin)","resign:Resign"]',
                      1000, offers(table))
            // A face-down card takes no click and changes nothing.
            mouseClick(findChild(board, "back-1"))
            wait(20)
            compare(offers(table), '["build:Build (2 coins)","discard:Discard (+1 coin)","resign:Resign"]')
            actions.act(table, "discard")
            actions.act(table, "build")
            tryCompare(tables, "sent", ['{"type":"discard","card":"sawmill"}'])
            wait(20)
            compare(tables.sent.length, 1)
            compare(offers(table), "[]")
        }

        function test_the_keyboard_reaches_the_cards() {
            const table = tables.show("play")
            const board = createTemporaryObject(boardOf, root, { table: table })
            const first = findChild(board, "market-0")
            first.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => offers(table) === '["resign:Resign"]')
            const harbour = findChild(board, "slot-4")
            harbour.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => offers(table) === '["discard:Discard (+1 coin)","resign:Resign"]', 1000, offers(table))
            compare(harbour.Accessible.name, "Harbour Court")
        }
    }
}
