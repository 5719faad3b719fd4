import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// A list that grows with the data and scrolls by itself (a chat thread): it makes only
// the rows in sight, and a margin above and below, and reuses them as it scrolls. The
// wheel, the touchpad and the bar move it as they move a ScrollArea, and `handle` reads
// and moves the scroll the same way. A row that takes the keyboard focus stays made and
// is scrolled into view, and the rows made are kept in the list's order among the
// view's children (the order Tab follows), so Tab walks them one by one.
ListView {
    id: list
    readonly property ScrollHandle handle: ScrollHandle { flickable: list; followsFocus: true }

    clip: true
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    cacheBuffer: 320
    currentIndex: -1
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: false
    onContentYChanged: Qt.callLater(list.order)
    onCountChanged: Qt.callLater(list.order)
    onContentHeightChanged: Qt.callLater(list.trim)

    Basic.ScrollBar.vertical: AreaBar { orientation: Qt.Vertical }

    // A row whose layout sizes itself only when polished is made with no height, so
    // a list filled at once makes every row; once their heights are in, a step of the
    // view lets go of those far from sight.
    function trim() {
        const far = list.height + list.cacheBuffer
        if (list.indexAt(1, list.contentY + list.height + far) < 0 && list.indexAt(1, list.contentY - far) < 0) return
        const y = list.contentY
        list.contentY = y + 1
        list.contentY = y
    }

    // Rows made or reused while scrolling join the view's children at the end: put
    // them back in the list's order, which Tab follows.
    function order() {
        if (list.contentItem) ChildOrder.byY(list.contentItem)
    }

    Connections {
        target: list.Window.window
        function onActiveFocusItemChanged() {
            let item = list.Window.activeFocusItem
            let row = null
            for (let i = item; i; i = i.parent)
                if (i.parent === list.contentItem) { row = i; break }
            if (!row) return
            list.order()
            const index = list.indexAt(row.x + 1, row.y + 1)
            if (index >= 0) list.currentIndex = index
            list.handle.scroll_to(item)
            // The rows the scroll made or reused are in order before the next Tab.
            list.order()
        }
    }
}
