import QtQuick
import QtTest
import Morvane.Games.Kilnbrook

Item {
    id: root
    width: 1200
    height: 900

    Component {
        id: boardOf
        KilnbrookBoard { x: 20; y: 20 }
    }

    TestCase {
        name: "Board"
        when: windowShown

        function init() { tables.sent = [] }

        function centre(item) {
            return item.mapToItem(root, item.width / 2, item.height / 2)
        }

        function test_a_furnace_on_offer_then_the_bid_action_sends_one_opening() {
            const table = tables.show("auction")
            const board = createTemporaryObject(boardOf, root, { table: table })
            verify(board.width > 0)
            // Furnace 9 has no opening listed: a click picks nothing.
            let nine = findChild(board, "reach-offered-9")
            verify(nine)
            let p = centre(nine)
            mouseClick(root, p.x, p.y)
            table.perform("bid")
            wait(20)
            compare(tables.sent.length, 0)
            const seven = findChild(board, "reach-offered-7")
            p = centre(seven)
            mouseClick(root, p.x, p.y)
            tryVerify(() => seven.checked)
            // The game screen's buttons reach the table through its actions.
            table.perform("more")
            table.perform("bid")
            tryCompare(tables, "sent", ['{"type":"open","furnace":7,"bid":11}'])
            table.perform("bid")
            mouseClick(root, p.x, p.y)
            table.perform("pass")
            wait(20)
            compare(tables.sent.length, 1)
        }

        function test_the_keyboard_reaches_what_may_be_picked() {
            const table = tables.show("auction")
            const board = createTemporaryObject(boardOf, root, { table: table })
            root.forceActiveFocus()
            // Only the furnaces with an opening listed are tab stops.
            keyClick(Qt.Key_Tab)
            compare(root.Window.activeFocusItem.objectName, "reach-offered-7")
            keyClick(Qt.Key_Tab)
            compare(root.Window.activeFocusItem.objectName, "reach-offered-8")
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(board, "reach-offered-8").checked)
            compare(findChild(board, "reach-offered-8").Accessible.role, Accessible.Button)
        }

        function test_a_buildable_town_is_picked_by_click_and_keyboard() {
            const table = tables.show("build")
            const board = createTemporaryObject(boardOf, root, { table: table })
            const corfe = findChild(board, "town-c")
            verify(corfe)
            compare(corfe.Accessible.role, Accessible.Button)
            compare(findChild(board, "town-a").Accessible.role, Accessible.StaticText)
            const p = centre(corfe)
            mouseClick(root, p.x, p.y)
            tryVerify(() => corfe.checked)
            mouseClick(root, p.x, p.y)
            tryVerify(() => !corfe.checked)
            corfe.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => corfe.checked)
            table.perform("build")
            tryCompare(tables, "sent", ['{"type":"build","town":"c","cost":18}'])
        }
    }
}
