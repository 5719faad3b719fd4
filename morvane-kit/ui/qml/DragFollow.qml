import QtQuick
import Morvane.Kit

// Tells the table's `follower` where a carried item of its kind is held on every move of
// its drag, wherever the pointer is: the pointer in `item`'s own pixels and the item's
// size (the follower works out whether it is inside). A drop area hears a drag only
// while it is the innermost one under the pointer; this goes on over the targets inside
// `item`, between them and outside it.
//   DragFollow { follower: table.moves; dragLayer: layer; item: frame }
Item {
    id: follow
    property Follower follower: null
    property DragLayer dragLayer: null
    // The item whose pixels the position is given in; by default the one it is put in.
    property Item item: parent
    visible: false

    Connections {
        target: follow.dragLayer
        function onMoved(carried, scenePoint) {
            if (!follow.follower || !follow.item) return
            const at = follow.item.mapFromItem(null, scenePoint.x, scenePoint.y)
            follow.follower.moved(carried, at, Qt.size(follow.item.width, follow.item.height))
        }
    }
}
