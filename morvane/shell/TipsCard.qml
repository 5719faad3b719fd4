import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A game's tips with a "Got it" button; the game screen places it and takes the click.
Card {
    id: card
    property var content  // a tips card (tips.h)
    signal gotIt()
    borderColor: Theme.amber
    implicitHeight: column.implicitHeight + Theme.rem

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 0.75 * Theme.rem
        anchors.rightMargin: 0.75 * Theme.rem
        anchors.topMargin: 0.5 * Theme.rem
        anchors.bottomMargin: 0.5 * Theme.rem
        spacing: 0.5 * Theme.rem
        RowLayout {
            Layout.fillWidth: true
            spacing: 0.5 * Theme.rem
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: card.content.title
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                font.weight: 600
            }
            Button {
                elementId: "tips-got-it"
                Layout.alignment: Qt.AlignVCenter
                text: card.content.gotIt
                onClicked: card.gotIt()
            }
        }
        Repeater {
            model: card.content.tips
            delegate: RowLayout {
                required property string modelData
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                Text {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignTop
                    text: "•"
                    color: Theme.amber
                    font.pixelSize: 0.875 * Theme.rem
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    wrapMode: Text.Wrap
                    text: modelData
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                }
            }
        }
    }
}
