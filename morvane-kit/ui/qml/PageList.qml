import QtQuick
import Morvane.Kit

// A list that grows with the data, inside a page's ScrollArea: it makes only the rows
// the page shows, and a margin above and below, and reuses them as the page scrolls.
// Its height is the rows' whole height (guessed for the rows not made); the view
// inside covers the part of it that is in sight, so the page keeps one scroll, and
// the page's scroll follows the guesses as rows are made (see ShownPart).
// A row that takes the keyboard focus stays made, and the focused element is
// scrolled into view, and the rows made are kept in their order among the view's
// children (the order Tab follows), so Tab walks the rows one by one.
Item {
    id: area
    // The page's ScrollArea (or a plain Flickable): by default the nearest one the
    // list sits in.
    property Flickable scroller: nearest
    property Flickable nearest: null
    Component.onCompleted: {
        for (let p = area.parent; p; p = p.parent)
            if (p instanceof Flickable) { area.nearest = p; break }
    }
    property alias model: view.model
    property alias delegate: view.delegate
    property alias spacing: view.spacing
    readonly property alias count: view.count
    readonly property alias view: view
    visible: view.count > 0

    // Places the view over the part of the list in sight and gives the list its height.
    ShownPart {
        area: area
        scroller: area.scroller
        view: view
    }

    ListView {
        id: view
        width: area.width
        interactive: false
        reuseItems: true
        cacheBuffer: 320
        currentIndex: -1
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: false
        onContentYChanged: Qt.callLater(area.order)
        onCountChanged: { area.trims = 0; Qt.callLater(area.order); trimmer.restart() }
        onContentHeightChanged: trimmer.restart()
    }

    // A row whose layout sizes itself only when polished is made with no height, so
    // a list filled at once makes every row; once their heights are in, a step of the
    // view lets go of those far from sight. A few steps after the rows change are
    // enough: rows kept made on purpose would otherwise have it step for ever, and
    // the page's other deferred work would never get its turn.
    property int trims: 0
    Timer {
        id: trimmer
        interval: 0
        onTriggered: area.trim()
    }
    function trim() {
        if (area.trims >= 20) return
        const far = view.height + view.cacheBuffer
        if (view.indexAt(1, view.contentY + view.height + far) < 0 && view.indexAt(1, view.contentY - far) < 0) return
        ++area.trims
        const y = view.contentY
        view.contentY = y + 1
        view.contentY = y
        trimmer.restart()
    }

    // Rows made or reused while scrolling join the view's children at the end: put
    // them back in the list's order, which Tab follows.
    function order() {
        if (view.contentItem) ChildOrder.byY(view.contentItem)
    }

    Connections {
        target: area.Window.window
        function onActiveFocusItemChanged() {
            let item = area.Window.activeFocusItem
            let row = null
            for (let i = item; i; i = i.parent)
                if (i.parent === view.contentItem) { row = i; break }
            if (!row) return
            area.order()
            view.currentIndex = view.indexAt(row.x + 1, row.y + 1)
            // The focused element in sight, scrolling as little as that takes.
            const scroller = area.scroller
            if (!scroller) return
            const at = item.mapToItem(scroller, 0, 0)
            if (at.y >= 0 && at.y + item.height <= scroller.height) return
            if (scroller.handle) {
                scroller.handle.scroll_to(item)
            } else {
                const by = at.y < 0 ? at.y : Math.min(at.y, at.y + item.height - scroller.height)
                scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, scroller.contentY + by))
            }
            // The rows the scroll made or reused are in order before the next Tab.
            area.order()
        }
    }
}
