import QtQuick
import Morvane

// The same host for every game: the game's own board document, bound to the table,
// centred in the room it is given. Every size change goes to the table, which takes
// only real changes, so the board's answer to a size cannot loop back here.
Item {
    id: host
    property TableBridge bridge: null
    // False where the screen fits the table to its own sizing.
    property bool fitsItself: true
    // What the game's board takes, once loaded.
    readonly property real boardWidth: board.item ? board.item.width : 0
    readonly property real boardHeight: board.item ? board.item.height : 0
    // The board's scope, which holds the focus when the focused piece goes.
    readonly property alias loader: board

    function fitted() {
        if (host.fitsItself && host.bridge && width > 0 && height > 0) host.bridge.fit(width, height)
    }
    onWidthChanged: fitted()
    onHeightChanged: fitted()
    onBridgeChanged: fitted()

    Loader {
        id: board
        objectName: "game-board"
        anchors.centerIn: parent
        source: host.bridge ? host.bridge.viewUrl : ""
        onLoaded: item.table = host.bridge.table
    }

    // The focused piece's ring, drawn again above the whole board: a piece's own ring
    // lies in the piece's layer, where what is drawn after it (the next card of a fan,
    // the run laid on a card) covers it. Hidden where a clipping frame hides the piece.
    Rectangle {
        id: keyRing
        objectName: "keyRing"
        property Item ring: null
        visible: ring !== null
        color: "transparent"
        radius: ring ? ring.radius : 0
        border.width: ring ? ring.border.width : 0
        border.color: ring ? ring.border.color : "transparent"

        function within(item, outer) {
            for (let i = item; i; i = i.parent) if (i === outer) return true
            return false
        }
        function place() {
            const held = host.Window.activeFocusItem
            let ring = null
            if (held && board.item && within(held, board.item)) {
                for (let k = 0; k < held.children.length; ++k) {
                    const child = held.children[k]
                    if (child.objectName === "focusRing" && child.visible) { ring = child; break }
                }
            }
            if (!ring) { keyRing.ring = null; return }
            const r = host.mapFromItem(ring, 0, 0, ring.width, ring.height)
            for (let i = held.parent; i && i !== board.item; i = i.parent) {
                if (!i.clip) continue
                const c = host.mapFromItem(i, 0, 0, i.width, i.height)
                if (r.x < c.x || r.y < c.y || r.x + r.width > c.x + c.width || r.y + r.height > c.y + c.height) {
                    keyRing.ring = null
                    return
                }
            }
            keyRing.x = r.x
            keyRing.y = r.y
            keyRing.width = r.width
            keyRing.height = r.height
            keyRing.ring = ring
        }
    }
    // Pieces move, lift and glide: the ring follows each frame and each change of focus.
    Connections {
        target: host.Window.window
        function onAfterAnimating() { keyRing.place() }
        function onActiveFocusItemChanged() { keyRing.place() }
    }
}
