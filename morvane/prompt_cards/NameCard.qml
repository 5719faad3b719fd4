import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// Keep the name made from the e-mail address, or choose another on the profile page.
Card {
    id: card
    property var cards
    objectName: "name-card"
    visible: cards !== null && cards.nameShown
    label: cards ? cards.nameWords.title : ""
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
            text: card.cards.nameWords.title
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 700
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "name-card-body"
            Layout.fillWidth: true
            text: card.cards.nameWords.body
            textFormat: Text.PlainText
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: Theme.rem * 0.25
            spacing: Theme.rem * 0.5
            Button {
                elementId: "keep-name"
                variant: "outline"
                text: card.cards.nameWords.keep
                disabled: card.cards.keepBusy
                onClicked: card.cards.keepName()
            }
            Button {
                elementId: "choose-name"
                variant: "primary"
                text: card.cards.nameWords.choose
                onClicked: card.cards.chooseName()
            }
        }
    }
}
