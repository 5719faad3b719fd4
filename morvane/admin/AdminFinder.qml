import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The player finder: a code typed or pasted, the player found, and what can be done
// to that player.
Card {
    id: card
    required property Admin admin
    readonly property var texts: admin.texts
    readonly property var look: admin.finder
    label: texts.findTitle
    implicitHeight: column.implicitHeight + Theme.rem * 1.5
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.topMargin: Theme.rem * 0.25
        anchors.bottomMargin: Theme.rem * 0.75
        spacing: Theme.rem * 0.5
        AdminLabel { Layout.fillWidth: true; text: card.texts.findTitle }
        AdminNote { Layout.fillWidth: true; text: card.texts.findHint }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.rem * 0.5
            TextInput {
                id: field
                elementId: "admin-finder"
                width: 200
                placeholder: card.texts.placeholder
                label: card.texts.findTitle
                text: card.admin.finderText
                onTextEdited: card.admin.setFinderText(text)
                onEnter: (event) => { card.admin.finderEnter(); event.accepted = true }
                // The field offers only a plain Enter; the modified one finds as well.
                Keys.onPressed: (event) => {
                    const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    if (enter && (event.modifiers & ~Qt.KeypadModifier) === Qt.ControlModifier) {
                        card.admin.finderEnter()
                        event.accepted = true
                    }
                }
            }
            Button {
                elementId: "admin-find"
                text: card.texts.findButton
                disabled: !card.look.findEnabled
                onClicked: card.admin.find()
            }
            Button {
                elementId: "admin-remove-found-picture"
                visible: card.look.removeShown
                text: card.texts.removePicture
                variant: "outline"
                disabled: !card.look.removeEnabled
                onClicked: card.admin.removeFoundPicture()
            }
            Column {
                objectName: "adminFound"
                visible: card.look.found
                spacing: 0
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.rem * 0.875
                    font.weight: Font.DemiBold
                    color: Theme.ink
                    text: card.look.name ?? ""
                }
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.rem * 0.8125
                    font.family: "monospace"
                    color: Theme.ink
                    text: card.look.code ?? ""
                }
                Text {
                    objectName: "adminFoundMade"
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.rem * 0.75
                    color: Theme.muted
                    text: card.look.made ?? ""
                }
            }
        }
        ColumnLayout {
            visible: card.look.giftShown
            Layout.fillWidth: true
            spacing: Theme.rem * 0.25
            Row {
                spacing: Theme.rem * 0.5
                Button {
                    elementId: "admin-give-month"
                    text: card.texts.giveMonth
                    size: "small"
                    disabled: !card.look.giftEnabled
                    onClicked: card.admin.giveMonth()
                }
                Button {
                    elementId: "admin-give-year"
                    text: card.texts.giveYear
                    size: "small"
                    disabled: !card.look.giftEnabled
                    onClicked: card.admin.giveYear()
                }
            }
            AdminNote { Layout.fillWidth: true; text: card.texts.giftHint }
        }
    }
}
