import QtQuick
import QtTest
import Morvane.Kit

// Needs the table that the drag runner provides; other runners skip it.
Item {
    id: root
    width: 400
    height: 220
    readonly property bool ready: typeof dragTable !== "undefined"
    readonly property DragLayer overlay: layer

    Component {
        id: tokenView
        Rectangle {
            property var look
            objectName: "tokenView"
            radius: 8
            color: look ? look.fill : "transparent"
        }
    }

    CarriedSource {
        id: source
        x: 10; y: 10; width: 60; height: 60
        carrier: root.ready ? dragTable.carrier : null
        item: root.ready ? dragTable.token(7) : undefined
        look: ({ fill: "#4fb3d9" })
        view: tokenView
        dragLayer: layer
    }
    Item {
        x: 150; y: 10; width: 60; height: 60
        DragLanding { id: even; anchors.fill: parent; landing: root.ready ? dragTable.tokens : null; place: 2 }
    }
    Item {
        x: 150; y: 120; width: 60; height: 60
        DragLanding { id: odd; anchors.fill: parent; landing: root.ready ? dragTable.tokens : null; place: 3 }
    }
    Item {
        x: 300; y: 10; width: 60; height: 60
        DragLanding { id: coins; anchors.fill: parent; landing: root.ready ? dragTable.coins : null; place: 9 }
    }
    Item {
        x: 80; y: 120; width: 50; height: 50
        DragLanding { id: lights; anchors.fill: parent; landing: root.ready ? dragTable.lights : null; place: 1 }
    }
    // The follower's area holds the even and odd targets and the gap between them.
    Item {
        id: area
        x: 140; y: 0; width: 120; height: 200
        DragFollow { follower: root.ready ? dragTable.follower : null; dragLayer: layer }
    }
    GridBoard {
        id: board
        x: 240; y: 100; columns: 3; rows: 2; cellWidth: 50; cellHeight: 50; inset: 2
        cell: Component {
            GridCell {
                DragLanding { anchors.fill: parent; landing: root.ready ? dragTable.cells : null
                              place: Qt.point(parent.column, parent.row) }
            }
        }
    }
    // A second source that a test takes away in the middle of a carry.
    Loader {
        id: passing
        x: 10; y: 150; width: 60; height: 60
        active: false
        sourceComponent: CarriedSource {
            carrier: root.ready ? dragTable.carrier : null
            item: root.ready ? dragTable.token(8) : undefined
            look: ({ fill: "#e2573f" })
            view: tokenView
            dragLayer: root.overlay  // `layer` here would be the item's own layer
        }
    }
    DragLayer { id: layer; anchors.fill: parent }

    TestCase {
        name: "CarriedDrag"
        when: windowShown

        function initTestCase() {
            if (root.ready) dragTable.layer = layer
        }
        function init() {
            if (!root.ready) skip("needs the drag runner's table")
            dragTable.reset()
        }

        // Presses on the source, 10 px right and down of its corner, and carries it to
        // (x, y) of the window in small steps; leaves the button down.
        function carryTo(x, y) {
            mousePress(root, 20, 20)
            const steps = 12
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, 20 + (x - 20) * i / steps, 20 + (y - 20) * i / steps, 10, Qt.LeftButton)
        }
        function fill(landing) { return findChild(landing, "dropFill") }

        function test_drop_on_a_target_that_lights() {
            carryTo(180, 40)
            verify(layer.carrying)
            compare(dragTable.told, ["held 7 at 10,10"])
            verify(dragTable.redraws >= 1)
            verify(even.lit)
            verify(fill(even).visible)
            // The proxy draws the source's view with the source's look, grabbed where pressed.
            const proxyView = layer.view
            verify(proxyView !== null)
            compare(proxyView.color, Qt.color("#4fb3d9"))
            compare(proxyView.width, 60)
            const at = proxyView.mapToItem(root, 0, 0)
            compare(at.x, 170)
            compare(at.y, 30)
            mouseRelease(root, 180, 40)
            compare(dragTable.told, ["held 7 at 10,10", "dropped 7 on 2"])
            verify(!layer.carrying)
            verify(!even.lit)
            tryVerify(() => dragTable.payloads() === 0)
            // A real drop never counts as going nowhere.
            wait(20)
            compare(dragTable.told, ["held 7 at 10,10", "dropped 7 on 2"])
        }

        function test_a_target_that_does_not_light_still_takes_the_drop() {
            carryTo(180, 150)
            verify(odd.containsDrag)
            verify(!odd.lit)
            verify(!fill(odd).visible)
            mouseRelease(root, 180, 150)
            compare(dragTable.told, ["held 7 at 10,10", "dropped 7 on 3"])
        }

        function test_another_kind_neither_lights_nor_takes() {
            carryTo(330, 40)
            verify(!coins.containsDrag)
            verify(!coins.lit)
            mouseRelease(root, 330, 40)
            compare(dragTable.told, ["held 7 at 10,10", "back 7"])
            verify(!layer.carrying)
        }

        function test_let_go_over_nothing() {
            carryTo(100, 200)
            mouseRelease(root, 100, 200)
            compare(dragTable.told, ["held 7 at 10,10", "back 7"])
            verify(!layer.carrying)
            tryVerify(() => dragTable.payloads() === 0)
            wait(20)
            compare(dragTable.told, ["held 7 at 10,10", "back 7"])
        }

        function test_a_target_that_only_lights_takes_nothing() {
            carryTo(105, 145)
            verify(lights.lit)
            mouseRelease(root, 105, 145)
            compare(dragTable.told, ["held 7 at 10,10", "back 7"])
        }

        function test_the_follower_hears_every_move_wherever_the_pointer_is() {
            carryTo(180, 40)
            // Over an inner target, which holds the drag.
            tryVerify(() => even.containsDrag)
            compare(dragTable.followed[dragTable.followed.length - 1], "40,40 of 120x200 in")
            // Between the targets, then over the other one.
            mouseMove(root, 180, 95, 10, Qt.LeftButton)
            tryVerify(() => !even.containsDrag && !odd.containsDrag)
            compare(dragTable.followed[dragTable.followed.length - 1], "40,95 of 120x200 in")
            mouseMove(root, 180, 150, 10, Qt.LeftButton)
            tryVerify(() => odd.containsDrag)
            compare(dragTable.followed[dragTable.followed.length - 1], "40,150 of 120x200 in")
            // On the area's right edge and beyond it.
            mouseMove(root, 260, 150, 10, Qt.LeftButton)
            compare(dragTable.followed[dragTable.followed.length - 1], "120,150 of 120x200 out")
            mouseMove(root, 330, 40, 10, Qt.LeftButton)
            compare(dragTable.followed[dragTable.followed.length - 1], "190,40 of 120x200 out")
            // Every move was heard, from the start of the carry on.
            verify(dragTable.followed.length >= 10)
            mouseRelease(root, 330, 40)
            const heard = dragTable.followed.length
            mouseMove(root, 180, 40)
            compare(dragTable.followed.length, heard)
        }

        function test_drop_on_a_grid_cell() {
            // Cell (1, 0) of the board is at (290, 100) to (340, 150).
            carryTo(315, 125)
            compare(board.cellAt(315 - board.x, 125 - board.y), Qt.point(1, 0))
            mouseRelease(root, 315, 125)
            compare(dragTable.told, ["held 7 at 10,10", "dropped 7 on cell 1,0"])
        }

        function test_a_source_that_goes_ends_its_carry() {
            passing.active = true
            mousePress(root, 20, 160)
            for (let i = 1; i <= 6; ++i) mouseMove(root, 20 + 10 * i, 160, 10, Qt.LeftButton)
            verify(layer.carrying)
            compare(dragTable.told, ["held 8 at 10,10"])
            passing.active = false
            tryVerify(() => !layer.carrying)
            compare(dragTable.told, ["held 8 at 10,10", "back 8"])
            mouseRelease(root, 80, 160)
            compare(dragTable.told, ["held 8 at 10,10", "back 8"])
            tryVerify(() => dragTable.payloads() === 0)
        }

        function test_cursor_shapes() {
            compare(source.handler.cursorShape, Qt.ClosedHandCursor)
            compare(source.hover.cursorShape, Qt.OpenHandCursor)
        }
    }
}
