import QtQuick
import QtTest
import Morvane.Games.King

Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: boardOf
        KingBoard { x: 10; y: 10 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function cards(board) {
            const out = []
            const find = (item) => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "handCard") out.push(child)
                    else find(child)
                }
            }
            find(board)
            return out.sort((a, b) => a.x - b.x)
        }
        // A card's point that no later card covers: its left edge.
        function spot(card) { return card.mapToItem(root, 4, card.height / 2) }

        function test_a_click_lifts_and_the_felt_lowers() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("play") })
            tryVerify(() => cards(board).length === 12)
            const card = cards(board).filter(c => c.lit === 1)[0]
            const p = spot(card)
            mouseClick(root, p.x, p.y)
            tryVerify(() => cards(board).some(c => c.lit === 2))
            const felt = findChild(board, "felt")
            const f = felt.mapToItem(root, 8, 8)
            mouseClick(root, f.x, f.y)
            tryVerify(() => !cards(board).some(c => c.lit === 2))
            compare(tables.sent.length, 0)
        }

        function test_clicks_on_a_dimmed_card_send_nothing_and_lift_nothing() {
            const board = createTemporaryObject(boardOf, root, { table: tables.show("play") })
            tryVerify(() => cards(board).length === 12)
            const dimmed = cards(board).filter(c => c.lit === 4)[0]
            const p = spot(dimmed)
            mouseClick(root, p.x, p.y)
            mouseClick(root, p.x, p.y)
            wait(50)
            verify(!cards(board).some(c => c.lit === 2))
            compare(tables.sent.length, 0)
        }
    }
}
