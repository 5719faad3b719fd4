import QtQuick
import Morvane.Kit
import Morvane.Cards

// Cards of a trick already taken, at half the card width under their line of text,
// each with the dot of the seat that laid it or with the ring when flagged.
TakenUnder {
    id: root
    property var look            // a takenLook
    text: root.look.text
    textColour: root.look.colour

    Row {
        spacing: Theme.rem * 0.25
        Repeater {
            model: root.look.cards
            Item {
                width: modelData.picture.width
                height: modelData.picture.height
                Marked {
                    on: modelData.ringed
                    Shown { placed: ({ picture: modelData.picture, pip: modelData.pip, x: 0, y: 0 }) }
                }
                LaidBy { visible: modelData.seated; laid: modelData.seat }
            }
        }
    }
}
