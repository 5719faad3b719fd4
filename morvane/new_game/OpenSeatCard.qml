import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One open seat of another player's game, with the button that takes it. The page
// that lists the seats decides what a take does.
Card {
    id: card
    required property var seat
    signal take(string gameId)
    objectName: seat.elementId
    label: seat.title
    implicitHeight: row.implicitHeight + Theme.rem * 1.5

    SeatHover { text: card.seat.hover }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.rem * 0.75
        spacing: Theme.rem * 0.75
        GameLogo {
            size: 44
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignTop
            seed: card.seat.gameType
            label: card.seat.title
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2
            Text {
                text: card.seat.title
                textFormat: Text.PlainText
                color: Theme.ink
                font.pixelSize: Theme.rem * 0.9375
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
            Text {
                textFormat: Text.PlainText
                text: card.seat.line
                color: Theme.muted
                font.pixelSize: Theme.rem * 0.8125
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
            Text {
                textFormat: Text.PlainText
                text: card.seat.details
                visible: text !== ""
                color: Theme.muted
                font.pixelSize: Theme.rem * 0.8125
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
        }
        Button {
            elementId: card.seat.buttonId
            text: card.seat.buttonText
            spoken: card.seat.buttonName ?? ""
            variant: "primary"
            loading: card.seat.busy
            Layout.alignment: Qt.AlignVCenter
            onClicked: card.take(card.seat.gameId)
        }
    }
}
