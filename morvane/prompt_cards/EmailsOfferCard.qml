import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The one-time offer of e-mails about games with strangers.
Card {
    id: card
    property var cards
    objectName: "game-emails-card"
    visible: cards !== null && cards.emailsShown
    label: cards ? cards.emailsWords.title : ""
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
            objectName: "game-emails-title"
            Layout.fillWidth: true
            text: card.cards.emailsWords.title
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 700
            wrapMode: Text.Wrap
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: card.cards.emailsWords.hint
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: Theme.rem * 0.25
            spacing: Theme.rem * 0.5
            Button {
                elementId: "game-emails-yes"
                variant: "primary"
                size: "small"
                text: card.cards.emailsWords.yes
                onClicked: card.cards.emailsYes()
            }
            Button {
                elementId: "game-emails-no"
                variant: "ghost"
                size: "small"
                text: card.cards.emailsWords.no
                onClicked: card.cards.emailsNo()
            }
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: card.cards.emailsWords.later
            color: Theme.muted
            font.pixelSize: 0.8125 * Theme.rem
            wrapMode: Text.Wrap
        }
    }
}
