import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One picture source: its face, title and line; clicking it chooses the source, or
// asks for a file on the upload tile.
Reach {
    id: tile
    required property var page
    property var entry: ({})
    property string name
    property string playerId
    objectName: "reach-picture-" + entry.name
    key: "reach-picture-" + entry.name
    label: entry.title || ""
    checkable: true
    checked: entry.selected || false
    implicitHeight: card.implicitHeight
    onActivated: tile.entry.name === "upload" ? tile.page.upload() : tile.page.choose(tile.entry.name)

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    Card {
        id: card
        objectName: "picture-" + tile.entry.name
        anchors.fill: parent
        implicitHeight: column.implicitHeight + 2 * Theme.rem
        color: hover.hovered ? Theme.well : Theme.page
        borderColor: tile.entry.selected ? Theme.amber : Theme.line
        borderWidth: tile.entry.selected ? 2 : 1
        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.rem
            spacing: 0.5 * Theme.rem
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 56
                implicitHeight: 56
                ProfileFace {
                    visible: tile.entry.face !== "standIn"
                    size: 56
                    name: tile.name
                    picture: tile.entry.face === "image" ? tile.page.pictureOf(tile.playerId, tile.page.mine) : undefined
                }
                ProfileStandIn {
                    visible: tile.entry.face === "standIn"
                    size: 56
                }
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: tile.entry.title || ""
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                font.weight: 600
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                objectName: "picture-line-" + tile.entry.name
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: tile.entry.line || ""
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
                wrapMode: Text.Wrap
            }
        }
    }
}
