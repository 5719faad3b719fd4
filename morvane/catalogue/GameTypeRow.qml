import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../pictures"

// One game type on the start card's list: logo, name and players line, pills for
// open games and beta, the needs-update note and, where it helps, a Rules button.
ContextDropdown {
    id: wrap
    property var tile
    property var catalogue
    objectName: tile.menuId
    implicitHeight: 48
    build: function(w) { return wrap.catalogue.menu(wrap.tile.key, w) }

    Reach {
        id: body
        anchors.fill: parent
        objectName: "game-type-" + wrap.tile.index
        key: wrap.tile.reachable ? "reach-list-" + wrap.tile.key : ""
        taps: wrap.tile.reachable
        label: wrap.tile.name
        checkable: wrap.tile.startable
        checked: wrap.tile.picked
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
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 0.5 * Theme.rem
            anchors.rightMargin: 0.5 * Theme.rem
            spacing: 0.75 * Theme.rem
            // The dimming leaves the Rules button at full strength.
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.75 * Theme.rem
                opacity: wrap.tile.startable ? 1 : 0.6
                GameLogo {
                    picture: wrap.catalogue.logos[wrap.tile.key]
                    seed: wrap.tile.key
                    label: wrap.tile.name
                    size: 32
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    spacing: 0
                    Text {
                        Layout.fillWidth: true
                        text: wrap.tile.name
                        textFormat: Text.PlainText
                        color: Theme.ink
                        font.weight: 600
                        elide: Text.ElideRight
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: wrap.tile.playersLine
                        color: Theme.muted
                        font.pixelSize: 0.75 * Theme.rem
                        elide: Text.ElideRight
                    }
                }
                Pill {
                    visible: wrap.tile.openCount > 0
                    label: wrap.tile.openTip
                    rgb: 0xf0a13a
                }
                Pill {
                    visible: wrap.tile.beta
                    label: wrap.catalogue.words.beta
                    rgb: 0xf0a13a
                }
                Text {
                    textFormat: Text.PlainText
                    visible: wrap.tile.needsUpdate
                    text: wrap.catalogue.words.needsUpdate
                    color: "#5AA9E6"
                    font.pixelSize: 0.75 * Theme.rem
                }
            }
            Button {
                visible: wrap.tile.rulesShown
                elementId: "rules-" + wrap.tile.index
                objectName: elementId
                text: wrap.catalogue.words.rules
                size: "small"
                variant: "outline"
                onClicked: wrap.catalogue.rules(wrap.tile.key)
            }
        }
    }
}
