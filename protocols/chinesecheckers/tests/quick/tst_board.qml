import QtQuick
import QtTest
import Morvane.Games.ChineseCheckers

Item {
    id: root
    width: 900
    height: 900

    Component {
        id: boardOf
        StarBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        // The centre of the hole with this board number, in the root's coordinates.
        function at(board, number) {
            const hole = findChild(board, "hole-" + number)
            verify(hole !== null, "hole-" + number)
            return hole.mapToItem(root, hole.width / 2, hole.height / 2)
        }
        function move(from, path) {
            return JSON.stringify({ type: "move", from: { q: from[0], r: from[1] },
                                    path: path.map(h => ({ q: h[0], r: h[1] })) })
        }
        function carry(board, from, to) {
            const a = at(board, from)
            const b = at(board, to)
            mousePress(root, a.x, a.y)
            const steps = 12
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps, 10, Qt.LeftButton)
            return b
        }

        // (−3, 5) is hole 112; (1, 1), where two chains end, is hole 71.
        function test_a_peg_carried_onto_a_legal_end_sends_that_move_once() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            verify(board.width > 0)
            const b = carry(board, 112, 71)
            // The end hole lights under the carried peg.
            tryVerify(() => findChild(findChild(board, "hole-71"), "dropFill").visible)
            mouseRelease(root, b.x, b.y)
            tryCompare(tables, "sent", [move([-3, 5], [[-1, 3], [1, 1]])])
            wait(30)
            compare(tables.sent.length, 1)
        }

        function test_a_step_click_by_click() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            // (−4, 5) is hole 111, (−4, 4) hole 102.
            let p = at(board, 111)
            mouseClick(root, p.x, p.y)
            tryVerify(() => findChild(findChild(board, "spot-111"), "selectedRing").visible)
            tryVerify(() => findChild(findChild(board, "spot-102"), "targetDot").visible)
            p = at(board, 102)
            mouseClick(root, p.x, p.y)
            tryCompare(tables, "sent", [move([-4, 5], [[-4, 4]])])
        }

        // The tip of the peg under the pointer goes once it is picked: it would lie over
        // the holes the peg may go to.
        function test_the_picked_pegs_tip_gives_way() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("middle") })
            const p = at(board, 111)
            mouseMove(root, p.x, p.y)
            const tip = findChild(findChild(board, "hole-111"), "holeTip")
            verify(tip !== null)
            tryVerify(() => tip.visible)
            mouseClick(root, p.x, p.y)
            tryVerify(() => findChild(findChild(board, "spot-111"), "selectedRing").visible)
            tryVerify(() => !tip.visible)
        }

        function test_a_drop_where_no_move_ends_sends_nothing() {
            const table = tables.show("middle")
            const board = createTemporaryObject(boardOf, root, { table: table })
            const b = carry(board, 112, 60)
            mouseRelease(root, b.x, b.y)
            wait(40)
            compare(tables.sent.length, 0)
            // The pick is gone with the drop.
            verify(!findChild(findChild(board, "spot-112"), "selectedRing").visible)
        }
    }
}
