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
}
