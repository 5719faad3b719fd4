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
        // The title keeps its room: where it and the button do not fit side by side,
        // the button goes under it.
        GridLayout {
            id: head
            Layout.fillWidth: true
            readonly property bool apart: title.implicitWidth + gotIt.implicitWidth + columnSpacing > width
            columns: apart ? 1 : 2
            columnSpacing: 0.5 * Theme.rem
            rowSpacing: 0.25 * Theme.rem
            Text {
                id: title
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.alignment: Qt.AlignVCenter
                wrapMode: Text.Wrap
                text: card.content.title
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                font.weight: 600
            }
            Button {
                id: gotIt
                elementId: "tips-got-it"
                Layout.alignment: head.apart ? Qt.AlignLeft : Qt.AlignVCenter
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
