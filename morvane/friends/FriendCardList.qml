import QtQuick
import Morvane.Kit
import Morvane

// The friend cards or rows, one under the other, with the block question over them.
Column {
    id: list
    property FriendCards cards
    spacing: 0.25 * Theme.rem

    PageList {
        objectName: "friend-rows"
        width: list.width
        spacing: list.spacing
        model: list.cards ? list.cards.rows : null
        delegate: FriendCard {
            required property var row
            width: list.width
            cards: list.cards
            friendRow: row
        }
    }
    BlockAlert { questions: list.cards ? list.cards.blockLayer : null }
}
