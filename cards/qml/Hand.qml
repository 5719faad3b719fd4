import QtQuick
import Morvane.Kit
import Morvane.Cards

// The viewer's hand: every card fanned at its place, dimmed on felt, ringed when
// marked, and styled by its light. Clicks name the card's position in the hand.
// With `keyed` (a keyed list model filled from the same look), cards that stay in the
// hand keep their delegates across redraws.
Item {
    id: root
    property var look            // a handLook
    property KeyedListModel keyed: null
    property color felt: "#1F5540"
    signal clicked(int index, int count)
    width: root.look.width
    height: root.look.height

    Repeater {
        model: root.keyed ? root.keyed : root.look.cards
        Styled {
            id: card
            readonly property var entry: root.keyed ? model.row.card : modelData
            x: card.entry.placed.x
            y: card.entry.placed.y
            lit: card.entry.lit
            label: card.entry.spoken
            onClicked: (point, count) => root.clicked(index, count)
            Backed {
                lit: card.entry.lit
                felt: root.felt
                Marked {
                    on: card.entry.ringed
                    Shown { placed: card.entry.placed }
                }
            }
        }
    }
}
