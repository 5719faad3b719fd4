import QtQuick
import Morvane.Kit

// The overlay in which a carried item's proxy follows the pointer. One per table, above
// everything the table draws (fill the table with it). Sources start and end drags
// through it; the proxy is an internal Qt Quick drag whose keys name the payload's kind,
// and it drops explicitly, because ending a drag by deactivating it drops nothing.
Item {
    id: layer
    z: 1000
    readonly property Carried carried: proxy.carried
    readonly property bool carrying: proxy.carried !== null
    readonly property Item view: proxy.view
    // Every move of a carry, its start included, wherever the pointer is (DragFollow).
    signal moved(Carried carried, point scenePoint)

    // carried: the payload; view: the component the source draws its look with; source:
    // the item grabbed; scenePoint: the pointer in scene pixels.
    function begin(carried, view, source, scenePoint) {
        end()
        proxy.width = source.width
        proxy.height = source.height
        proxy.Drag.hotSpot = carried.grab
        proxy.Drag.keys = [carried.key]
        proxy.Drag.source = carried
        proxy.carried = carried
        if (view) proxy.view = view.createObject(proxy, { look: carried.look, width: source.width, height: source.height })
        move(scenePoint)
        proxy.Drag.active = true
    }
    function move(scenePoint) {
        if (!carrying) return
        const p = layer.mapFromItem(null, scenePoint.x, scenePoint.y)
        proxy.x = p.x - proxy.carried.grab.x
        proxy.y = p.y - proxy.carried.grab.y
        layer.moved(proxy.carried, scenePoint)
    }
    // Drops on the target under the pointer, if one takes this kind, and lets go; the
    // carrier hears of it when no target took the item.
    function end() {
        if (!carrying) return
        proxy.Drag.drop()
        proxy.Drag.active = false
        const c = proxy.carried
        proxy.carried = null
        if (proxy.view) proxy.view.destroy()
        proxy.view = null
        c.release()
    }
    // Lets go without dropping (the drag was cancelled); the carrier hears of it.
    function cancel() {
        if (!carrying) return
        proxy.Drag.cancel()
        proxy.Drag.active = false
        const c = proxy.carried
        proxy.carried = null
        if (proxy.view) proxy.view.destroy()
        proxy.view = null
        c.release()
    }

    Item {
        id: proxy
        objectName: "dragProxy"
        property Carried carried: null
        property Item view: null
        visible: carried !== null
        Drag.dragType: Drag.Internal
    }
}
