import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The offer to add a passkey: add one now through the browser, or not for 30 days.
Card {
    id: card
    property var cards
    objectName: "passkey-card"
    visible: cards !== null && cards.passkeyShown
    label: cards ? cards.passkeyWords.title : ""
    implicitHeight: column.implicitHeight + 2 * Theme.rem

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.5
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: card.cards.passkeyWords.title
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 700
            wrapMode: Text.Wrap
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: card.cards.passkeyWords.body
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "passkey-card-error"
            visible: text !== ""
            Layout.fillWidth: true
            text: card.cards.passkeyError
            textFormat: Text.PlainText
            color: Theme.red
            font.pixelSize: 0.8125 * Theme.rem
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: Theme.rem * 0.25
            spacing: Theme.rem * 0.5
            Button {
                elementId: "passkey-add"
                variant: "primary"
                text: card.cards.passkeyWords.add
                loading: card.cards.passkeyAdding
                onClicked: card.cards.addPasskey()
            }
            Button {
                elementId: "passkey-not-now"
                variant: "ghost"
                text: card.cards.passkeyWords.notNow
                onClicked: card.cards.passkeyNotNow()
            }
        }
    }
}
