import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../pictures"
import "../new_game"

// A game type's own page: the header with Back, logo, name and star; the player's
// own name for the game; the game's display settings; the house rules it is played by.
Item {
    id: page
    property var game

    ScrollArea {
        id: scroll
        anchors.fill: parent
        ColumnLayout {
            id: column
            x: Math.max(Theme.rem, (page.width - width) / 2)
            y: Theme.rem
            width: Math.min(640, page.width - 2 * Theme.rem)
            spacing: Theme.rem

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.rem * 0.75
                Button {
                    elementId: "game-page-back"
                    variant: "ghost"
                    iconName: "chevron-left"
                    text: page.game.words.back
                    onClicked: page.game.back()
                }
                GameLogo {
                    size: 32
                    picture: page.game.logo
                    seed: page.game.gameType
                    label: page.game.title
                }
                Text {
                    objectName: "game-page-title"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: page.game.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.ink
                    font.pixelSize: 1.5 * Theme.rem
                    font.weight: 700
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                // An outline star in the muted colour, or a filled one in the attention colour.
                Button {
                    elementId: "game-page-star"
                    variant: "ghost"
                    tip: page.game.starTip
                    Accessible.name: page.game.starTip
                    onClicked: page.game.star()
                    contentItem: Text {
                        textFormat: Text.PlainText
                        objectName: "game-page-star-mark"
                        text: page.game.starred ? "\u2605" : "\u2606"
                        color: page.game.starred ? Theme.amber : Theme.muted
                        font.pixelSize: 1.375 * Theme.rem
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            Card {
                objectName: "game-page-name"
                visible: page.game.nameShown
                Layout.fillWidth: true
                label: page.game.words.field
                implicitHeight: nameRow.implicitHeight + 2 * Theme.rem
                RowLayout {
                    id: nameRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.rem
                    spacing: Theme.rem
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: page.game.words.field
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                            font.weight: 600
                            wrapMode: Text.Wrap
                        }
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: page.game.words.hint
                            color: Theme.muted
                            font.pixelSize: 0.8125 * Theme.rem
                            wrapMode: Text.Wrap
                        }
                    }
                    TextInput {
                        id: nameField
                        Layout.preferredWidth: 240
                        Layout.alignment: Qt.AlignVCenter
                        elementId: "own-name"
                        label: page.game.words.field
                        placeholder: page.game.namePlaceholder
                        validator: OwnNameValidator {}
                        // Typing owns the text; a new page or a change elsewhere sets it.
                        text: page.game.ownName
                        onTextEdited: page.game.nameTyped(text)
                    }
                }
            }

            SettingsSectionCard {
                objectName: "game-page-settings"
                visible: page.game.settingsShown
                Layout.fillWidth: true
                section: page.game.section
            }

            Card {
                objectName: "game-page-house-rules-card"
                visible: page.game.houseRulesShown
                Layout.fillWidth: true
                label: page.game.words.houseRules
                implicitHeight: rulesRow.implicitHeight + 2 * Theme.rem
                RowLayout {
                    id: rulesRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.rem
                    spacing: Theme.rem
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: page.game.words.houseRules
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                            font.weight: 600
                        }
                        Text {
                            objectName: "game-page-house-rules-words"
                            Layout.fillWidth: true
                            text: page.game.houseRulesWords
                            textFormat: Text.PlainText
                            color: Theme.muted
                            font.pixelSize: 0.8125 * Theme.rem
                            wrapMode: Text.Wrap
                        }
                    }
                    Button {
                        elementId: "game-page-house-rules"
                        variant: "outline"
                        size: "small"
                        text: page.game.words.change
                        onClicked: page.game.houseRules()
                    }
                }
            }
        }
    }

    // "Rename" asks for the field once.
    function takeFocus() {
        if (!page.game.focusName || !nameField.visible) return
        nameField.forceActiveFocus()
        page.game.nameFocused()
    }
    Connections {
        target: page.game
        function onChanged() { page.takeFocus() }
    }
    Component.onCompleted: takeFocus()
}
