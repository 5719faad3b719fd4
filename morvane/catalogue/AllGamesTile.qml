import QtQuick
import Morvane.Kit
import Morvane
import "../pictures"

// One game type on the all-games page: a large logo, the name, its marks, the Rules
// button of a type the player cannot start, and its star.
ContextDropdown {
    id: wrap
    property var tile
    property var catalogue
    property real tileWidth: 146
    objectName: tile.menuId
    width: tileWidth
    implicitHeight: column.implicitHeight + 1.5 * Theme.rem
    build: function(w) { return wrap.catalogue.menu(wrap.tile.key, w) }

    Reach {
        id: body
        anchors.fill: parent
        objectName: "all-games-tile-" + wrap.tile.index
        key: wrap.tile.reachable ? "reach-all-" + wrap.tile.key : ""
        taps: wrap.tile.reachable
        label: wrap.tile.name
        // The release that ends a long press finds the menu open: it picks nothing.
        onActivated: if (!wrap.open) wrap.catalogue.pickFromAll(wrap.tile.key)
        HoverHandler {
            id: hover
            enabled: wrap.tile.reachable
            cursorShape: Qt.PointingHandCursor
        }
        Rectangle {
            anchors.fill: parent
            radius: 0.75 * Theme.rem
            border.width: 1
            border.color: wrap.tile.picked ? Theme.amber : Theme.line
            color: wrap.tile.picked || (wrap.tile.startable && hover.hovered) ? Theme.well : Theme.surface
        }
        Column {
            id: column
            anchors.top: parent.top
            anchors.topMargin: 0.75 * Theme.rem
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 0.25 * Theme.rem
            anchors.rightMargin: 0.25 * Theme.rem
            spacing: 0.5 * Theme.rem
            // The dimming leaves the Rules button and the star at full strength.
            Column {
                width: parent.width
                spacing: 0.5 * Theme.rem
                opacity: wrap.tile.startable ? 1 : 0.6
                GameLogo {
                    anchors.horizontalCenter: parent.horizontalCenter
                    picture: wrap.catalogue.logos[wrap.tile.key]
                    seed: wrap.tile.key
                    label: wrap.tile.name
                    size: 96
                }
                Text {
                    width: parent.width
                    text: wrap.tile.name
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                    font.weight: 600
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    textFormat: Text.PlainText
                    visible: !wrap.tile.builtIn
                    width: parent.width
                    text: wrap.tile.playersLine
                    color: Theme.muted
                    font.pixelSize: 0.75 * Theme.rem
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Pill {
                    visible: wrap.tile.beta
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: wrap.catalogue.words.beta
                    rgb: 0xf0a13a
                }
                Text {
                    textFormat: Text.PlainText
                    visible: wrap.tile.needsUpdate
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: wrap.catalogue.words.needsUpdate
                    color: "#5AA9E6"
                    font.pixelSize: 0.75 * Theme.rem
                }
            }
            Button {
                visible: wrap.tile.rulesShown
                anchors.horizontalCenter: parent.horizontalCenter
                elementId: "all-games-rules-" + wrap.tile.index
                objectName: elementId
                text: wrap.catalogue.words.rules
                size: "small"
                variant: "outline"
                onClicked: wrap.catalogue.rules(wrap.tile.key)
            }
        }
        // Its own control: a click on the star never reaches the tile.
        Button {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 0.25 * Theme.rem
            elementId: "all-games-star-" + wrap.tile.index
            objectName: elementId
            variant: "ghost"
            size: "small"
            text: wrap.tile.starred ? "\u2605" : "\u2606"
            tip: wrap.tile.starTip
            Accessible.name: wrap.tile.starTip
            // Each tile has one: the game's name tells a listener which.
            Accessible.description: wrap.tile.name
            onClicked: wrap.catalogue.star(wrap.tile.key)
        }
    }
}
