import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../new_game"

// The dashboard's open seats: a heading, up to three seat cards and the button to
// the page with all of them.
ColumnLayout {
    id: strip
    objectName: "open-seats-strip"
    required property SeatsStripModel seats
    visible: seats.shown
    spacing: 0.5 * Theme.rem

    Text {
        textFormat: Text.PlainText
        topPadding: 0.5 * Theme.rem
        text: strip.seats.heading
        color: Theme.blue
        font.pixelSize: 0.75 * Theme.rem
        font.weight: 700
        font.letterSpacing: 0.5
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Repeater {
        model: strip.seats.cards
        OpenSeatCard {
            required property var row
            Layout.fillWidth: true
            seat: row
            onTake: (gameId) => strip.seats.take(gameId)
        }
    }
    Button {
        elementId: "open-seats-all"
        Layout.alignment: Qt.AlignHCenter
        variant: "ghost"
        text: strip.seats.seeAll
        onClicked: strip.seats.openPage()
    }
}
