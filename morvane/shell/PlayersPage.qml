import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import "../pictures"

// "Who is playing?": the players of this device, one card each, and a reload.
Flickable {
    id: page
    property var shell
    contentHeight: column.implicitHeight + 4 * Theme.rem
    clip: true

    ColumnLayout {
        id: column
        width: Math.min(page.width - 4 * Theme.rem, 480)
        x: (page.width - width) / 2
        y: 2 * Theme.rem
        spacing: Theme.rem

        Logo { size: 120; Layout.alignment: Qt.AlignHCenter; implicitWidth: 120; implicitHeight: 120 }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: page.shell.words.playersTitle
            color: Theme.ink
            font.pixelSize: 1.5 * Theme.rem
            font.weight: 700
        }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.shell.words.playersHint
            color: Theme.muted
            font.pixelSize: Theme.rem
        }
        Repeater {
            model: page.shell.players
            delegate: Reach {
                id: card
                required property var modelData
                objectName: "reach-player-" + modelData.id
                key: objectName
                Layout.fillWidth: true
                implicitHeight: 56 + Theme.rem
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Accessible.onPressAction: card.activated()
                onActivated: page.shell.choose_player(modelData.index)

                Card { anchors.fill: parent; opacity: hover.hovered ? 0.85 : 1 }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 0.5 * Theme.rem
                    spacing: 0.75 * Theme.rem
                    Avatar {
                        name: card.modelData.name
                        size: 56
                        Layout.preferredWidth: 56
                        Layout.preferredHeight: 56
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        elide: Text.ElideRight
                        // Names come from other players: never rich text.
                        textFormat: Text.PlainText
                        text: card.modelData.name
                        color: Theme.ink
                        font.pixelSize: 1.125 * Theme.rem
                        font.weight: 600
                    }
                }
                HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
            }
        }
        Button {
            elementId: "reload-players"
            Layout.alignment: Qt.AlignHCenter
            text: page.shell.words.reload
            onClicked: page.shell.reload_players()
        }
    }
}
