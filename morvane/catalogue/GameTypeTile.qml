import QtQuick
import Morvane.Kit
import Morvane
import "../pictures"

// One game type on the start card's grid: logo, name, players line and its marks.
// A click picks it (or opens the update page); its menu opens on every tile.
ContextDropdown {
    id: wrap
    property var tile
    property var catalogue
    property real tileWidth: 80
    objectName: tile.menuId
    width: tileWidth
    height: 96
    build: function(w) { return wrap.catalogue.menu(wrap.tile.key, w) }

    Reach {
        id: body
        anchors.fill: parent
        objectName: "game-tile-" + wrap.tile.index
        key: wrap.tile.reachable ? "reach-grid-" + wrap.tile.key : ""
        taps: wrap.tile.reachable
        label: wrap.tile.name
        checkable: wrap.tile.startable
        checked: wrap.tile.picked
        opacity: wrap.tile.startable ? 1 : 0.6
        // The release that ends a long press finds the menu open: it picks nothing.
        onActivated: if (!wrap.open) wrap.catalogue.pick(wrap.tile.key)
        HoverHandler {
            id: hover
            enabled: wrap.tile.reachable
            cursorShape: Qt.PointingHandCursor
        }

        Rectangle {
            anchors.fill: parent
            radius: 0.5 * Theme.rem
            border.width: 1
            border.color: wrap.tile.picked ? Theme.amber : Theme.line
            color: wrap.tile.picked || (wrap.tile.startable && hover.hovered) ? Theme.well : Theme.surface
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 0.25 * Theme.rem
            spacing: 0.25 * Theme.rem
            Item {
                width: 32
                height: 32
                anchors.horizontalCenter: parent.horizontalCenter
                GameLogo {
                    picture: wrap.catalogue.logos[wrap.tile.key]
                    seed: wrap.tile.key
                    label: wrap.tile.name
                    size: 32
                }
                Rectangle {
                    visible: wrap.tile.beta
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: -8
                    anchors.bottomMargin: -6
                    width: betaText.implicitWidth + 0.5 * Theme.rem
                    height: betaText.implicitHeight
                    radius: 0.25 * Theme.rem
                    color: Theme.amber
                    Text {
                        id: betaText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: wrap.catalogue.words.beta
                        color: Theme.surface
                        font.pixelSize: 9
                        font.weight: 700
                    }
                }
            }
            Item {
                width: parent.width
                height: 28
                Text {
                    anchors.fill: parent
                    text: wrap.tile.name
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.pixelSize: wrap.tile.nameSize
                    font.weight: 600
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 14
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: wrap.tile.playersLine
                color: Theme.muted
                font.pixelSize: 10
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Rectangle {
            objectName: "open-count-" + wrap.tile.index
            visible: wrap.tile.openCount > 0
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
            width: Math.max(16, countText.implicitWidth + 0.5 * Theme.rem)
            height: 16
            radius: 8
            color: Theme.amber
            Accessible.role: Accessible.StaticText
            Accessible.name: wrap.tile.openTip
            Text {
                id: countText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: wrap.tile.openCount
                color: Theme.surface
                font.pixelSize: 10
                font.weight: 700
            }
            HoverHandler { id: countHover }
            Tip {
                visible: countHover.hovered
                look: ({ text: wrap.tile.openTip, maxWidth: 0 })
            }
        }
        Rectangle {
            visible: wrap.tile.needsUpdate
            x: 5
            y: 5
            width: 7
            height: 7
            radius: 3.5
            color: "#5AA9E6"
        }
    }
}
