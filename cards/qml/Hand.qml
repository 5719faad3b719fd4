import QtQuick
import Morvane.Cards

// The viewer's hand: every card fanned at its place, dimmed on felt, ringed when
// marked, and styled by its light. Clicks name the card's position in the hand.
Item {
    id: root
    property var look            // a handLook
    property color felt: "#1F5540"
    signal clicked(int index, int count)
    width: root.look.width
    height: root.look.height

    Repeater {
        model: root.look.cards
        Styled {
            x: modelData.placed.x
            y: modelData.placed.y
            lit: modelData.lit
            onClicked: (point, count) => root.clicked(index, count)
            Backed {
                lit: modelData.lit
                felt: root.felt
                Marked {
                    on: modelData.ringed
                    Shown { placed: modelData.placed }
                }
            }
        }
    }
}
