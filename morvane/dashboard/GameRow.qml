import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One of the player's games on the dashboard: logo and opponent, the title and two
// lines, the pills. A game that cannot be opened is dimmed and takes no clicks; one
// whose type needs an update stays reachable.
// The row's menu wraps the card (`build` makes its entries; none: no menu). Two more
// places wait to be filled: `requests`, the block under the main line, and `swipe`,
// what a swipe reveals behind the card; each is given the row's values as `gameRow`.
ContextDropdown {
    id: wrap
    property var gameRow
    property var words
    // The type's logo and the opponent's picture, when loaded.
    property var logo
    property var face
    property Component requests: null
    property Component swipe: null
    // How far a swipe slid the card left, uncovering what lies behind it.
    property real slid: 0
    signal opened(string id, string gameType)
    signal replayed(string id, string gameType)
    objectName: "game-row-menu-" + gameRow.id
    implicitHeight: row.implicitHeight

    Loader {
        objectName: "row-swipe-" + wrap.gameRow.id
        anchors.fill: parent
        active: wrap.swipe !== null
        sourceComponent: wrap.swipe
        onLoaded: item.gameRow = Qt.binding(() => wrap.gameRow)
    }

    Reach {
        id: row
        property var gameRow: wrap.gameRow
        property var words: wrap.words
        x: -wrap.slid
        width: wrap.width
        height: wrap.height
        readonly property bool reachable: gameRow.playable || gameRow.needsUpdate
        objectName: gameRow.elementId
        key: reachable ? gameRow.rowId : ""
        taps: reachable
        label: gameRow.spoken
        opacity: gameRow.playable ? 1 : 0.6
        implicitHeight: column.implicitHeight + 1.5 * Theme.rem
        onActivated: wrap.opened(gameRow.id, gameRow.gameType)

        Card {
            anchors.fill: parent
            color: row.reachable && hover.hovered ? Qt.tint(Theme.surface, Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.05)) : Theme.surface
        }
        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 0.75 * Theme.rem
            spacing: 0.5 * Theme.rem
            // The pills and the replay button stand beside the title while it keeps its
            // room, else under the row's lines (under the logo too when they need it).
            Item {
                id: top
                readonly property real gap: 0.75 * Theme.rem
                readonly property real extrasWidth: Math.ceil(extras.implicitWidth)
                readonly property bool extrasBeside: extrasWidth === 0
                    || width - 44 - 2 * gap - extrasWidth >= Math.min(Math.ceil(title.implicitWidth), 10 * Theme.rem)
                readonly property real linesBottom: Math.max(44, lines.implicitHeight)
                Layout.fillWidth: true
                implicitHeight: extrasBeside ? Math.max(linesBottom, extras.implicitHeight)
                                             : linesBottom + 0.5 * Theme.rem + extras.implicitHeight
                Item {
                    width: 44
                    height: 44
                    GameLogo {
                        size: 44
                        picture: wrap.logo
                        seed: row.gameRow.gameType
                        label: row.gameRow.typeName
                    }
                    Item {
                        objectName: "row-opponent-" + row.gameRow.id
                        visible: row.gameRow.opponent !== ""
                        x: 44 - 22 + 6
                        y: 44 - 22 + 6
                        width: 22
                        height: 22
                        Loader {
                            active: parent.visible
                            sourceComponent: row.gameRow.opponent === "computer" ? computer
                                           : row.gameRow.opponent === "character" ? character : face
                        }
                        OnlineDot {
                            visible: row.gameRow.online
                            x: 22 - width + 3
                            y: 22 - height + 3
                        }
                    }
                }
                ColumnLayout {
                    id: lines
                    x: 44 + top.gap
                    width: top.width - x - (top.extrasBeside && top.extrasWidth > 0 ? top.gap + top.extrasWidth : 0)
                    spacing: 2
                    Text {
                        id: title
                        objectName: "row-title-" + row.gameRow.id
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: row.gameRow.title
                        color: Theme.ink
                        font.pixelSize: Theme.rem
                        font.weight: 600
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: row.gameRow.line2
                        color: Theme.muted
                        font.pixelSize: 0.875 * Theme.rem
                    }
                    DetailLine {
                        objectName: "row-detail-" + row.gameRow.id
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        parts: row.gameRow.details
                        tip: row.gameRow.line3
                    }
                }
                Row {
                    id: extras
                    x: top.extrasBeside ? top.width - top.extrasWidth
                                        : top.extrasWidth <= lines.width ? lines.x : 0
                    y: top.extrasBeside ? 0 : top.linesBottom + 0.5 * Theme.rem
                    spacing: 0.375 * Theme.rem
                    Repeater {
                        model: row.gameRow.pills
                        Pill {
                            required property var modelData
                            anchors.verticalCenter: parent.verticalCenter
                            label: modelData.label
                            rgb: modelData.rgb
                        }
                    }
                    Button {
                        visible: row.gameRow.replay
                        elementId: "replay-" + row.gameRow.elementId.split("-").pop()
                        size: "small"
                        variant: "outline"
                        text: row.words.replay
                        onClicked: wrap.replayed(row.gameRow.id, row.gameRow.gameType)
                    }
                }
            }
            // The request block of an invitation or a delete request.
            Loader {
                objectName: "row-requests-" + row.gameRow.id
                Layout.fillWidth: true
                // A block may say it has nothing to show.
                visible: item !== null && item.shown !== false
                active: wrap.requests !== null
                sourceComponent: wrap.requests
                onLoaded: item.gameRow = Qt.binding(() => row.gameRow)
            }
        }
        HoverHandler { id: hover; cursorShape: row.reachable ? Qt.PointingHandCursor : Qt.ArrowCursor }

        Component { id: face; Face { size: 22; picture: wrap.face; name: row.gameRow.opponentName } }
        Component { id: computer; ComputerMark { size: 22 } }
        Component { id: character; CharacterMark { size: 22; character: row.gameRow.character } }
    }
}
