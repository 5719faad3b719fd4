import QtQuick
import QtTest
import Morvane.Games.Crestcount

Item {
    id: root
    width: 900
    height: 700

    Component {
        id: boardOf
        CrestcountBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function named(item, name) {
            if (item.objectName === name) return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = named(item.children[i], name)
                if (found) return found
            }
            return null
        }

        function test_hovering_a_peak_shows_its_hint() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("decide") })
            verify(board.width > 0)
            const peak = named(board, "peak-2")
            verify(peak !== null)
            const tip = peak.hint
            verify(!tip.visible)
            const p = peak.mapToItem(board, peak.width / 2, peak.height / 2)
            mouseMove(board, p.x, p.y)
            tryVerify(() => tip.visible)
            verify(tip.text.startsWith("Peak 4: a pair of dice adding up to 4"))
            verify(tip.text.endsWith("Its summit is bob's: nobody can climb it now."))
            compare(peak.Accessible.name, tip.text)
            mouseMove(board, -5, -5)
            tryVerify(() => !tip.visible)
        }

        function test_a_click_on_the_board_sends_nothing() {
            tables.sent = []
            const board = createTemporaryObject(boardOf, root, { table: tables.show("climbing") })
            const peak = named(board, "peak-5")
            const p = peak.mapToItem(board, peak.width / 2, peak.height - 30)
            mouseClick(board, p.x, p.y)
            wait(20)
            compare(tables.sent.length, 0)
        }
    }
}
