import QtQuick
import Morvane.Kit

// Makes the item it fills a drag source: an open hand on hover, and a drag that carries
// `item` through the table's `carrier`. It draws `view` with `look` itself, and the
// proxy in `dragLayer` draws the same view with the same look, so both match every frame.
// A view declares `property var look`.
Item {
    id: source
    property Carrier carrier: null
    property var item
    property var look
    property Component view: null
    property DragLayer dragLayer: null
    readonly property bool carrying: handler.active
    readonly property alias handler: handler
    readonly property alias hover: hover
    // Where an open menu lies over it, a press starts no carry.
    containmentMask: Uncovered { item: source }

    Loader {
        anchors.fill: parent
        sourceComponent: source.view
        onLoaded: item.look = Qt.binding(() => source.look)
    }
    // The layer carries this source's item (the handler may be gone first when the
    // source goes).
    property bool lifted: false
    // A source that goes while its item is carried ends the carry: nothing took it.
    Component.onDestruction: if (lifted && source.dragLayer) source.dragLayer.cancel()

    HoverHandler {
        id: hover
        enabled: source.carrier !== null
        cursorShape: Qt.OpenHandCursor
    }
    DragHandler {
        id: handler
        enabled: source.carrier !== null && source.dragLayer !== null
        target: null
        cursorShape: Qt.ClosedHandCursor
        onActiveChanged: {
            if (active) {
                const carried = source.carrier.lift(source.item, source.look, centroid.pressPosition)
                if (carried) source.dragLayer.begin(carried, source.view, source, centroid.scenePosition)
                source.lifted = carried !== null
            } else if (source.dragLayer) {
                source.lifted = false
                source.dragLayer.end()
            }
        }
        onCanceled: {
            source.lifted = false
            if (source.dragLayer) source.dragLayer.cancel()
        }
        onCentroidChanged: if (active && source.dragLayer) source.dragLayer.move(centroid.scenePosition)
    }
}
