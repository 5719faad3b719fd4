import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The account deletion card: closed, one button; open, what goes and what stays, the
// player's name to type, and the buttons to keep or delete the account.
Card {
    id: card
    required property DeletionCardView deletion
    objectName: "deletion-card"
    label: deletion.words.heading
    implicitHeight: column.implicitHeight + 2 * Theme.rem

    component Bullet: RowLayout {
        property string text
        Layout.fillWidth: true
        spacing: Theme.rem * 0.5
        Text {
            textFormat: Text.PlainText
            text: "•"
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.8125
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: Theme.rem * 0.75
        }
        Text {
            textFormat: Text.PlainText
            text: parent.text
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.8125
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.5
        Text {
            textFormat: Text.PlainText
            text: card.deletion.words.heading
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 600
        }
        Text {
            textFormat: Text.PlainText
            text: card.deletion.words.hint
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.8125
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Button {
            elementId: "delete-account-open"
            visible: !card.deletion.open
            variant: "danger"
            text: card.deletion.words.open
            onClicked: card.deletion.openCard()
        }
        ColumnLayout {
            visible: card.deletion.open
            Layout.fillWidth: true
            spacing: Theme.rem * 0.5
            Text {
                textFormat: Text.PlainText
                visible: card.deletion.renewsWarning
                text: card.deletion.words.renews
                color: Theme.red
                font.pixelSize: Theme.rem * 0.8125
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                textFormat: Text.PlainText
                text: card.deletion.words.goes
                color: Theme.ink
                font.pixelSize: Theme.rem * 0.875
                font.weight: 600
            }
            Repeater {
                model: card.deletion.goes
                delegate: Bullet { required property string modelData; text: modelData }
            }
            Text {
                textFormat: Text.PlainText
                text: card.deletion.words.stays
                color: Theme.ink
                font.pixelSize: Theme.rem * 0.875
                font.weight: 600
            }
            Repeater {
                model: card.deletion.words.staysLines
                delegate: Bullet { required property string modelData; text: modelData }
            }
            Text {
                textFormat: Text.PlainText
                text: card.deletion.words.type
                color: Theme.ink
                font.pixelSize: Theme.rem * 0.875
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.topMargin: Theme.rem * 0.5
            }
            TextInput {
                elementId: "delete-account-name"
                label: card.deletion.words.type
                Layout.fillWidth: true
                text: card.deletion.typed
                onTextEdited: card.deletion.type(text)
            }
            Text {
                textFormat: Text.PlainText
                objectName: "delete-account-error"
                visible: text !== ""
                text: card.deletion.error
                color: Theme.red
                font.pixelSize: Theme.rem * 0.8125
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.rem * 0.5
                Button {
                    elementId: "delete-account-keep"
                    text: card.deletion.words.keep
                    onClicked: card.deletion.keep()
                }
                Button {
                    elementId: "delete-account-confirm"
                    variant: "danger"
                    text: card.deletion.words.confirm
                    disabled: !card.deletion.canConfirm
                    loading: card.deletion.busy
                    onClicked: card.deletion.confirm()
                }
            }
        }
    }
}
