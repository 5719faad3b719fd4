import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One friend entry: a card on the dashboard or a row of the friends page's list, in
// the frame every friend-like row shares. Its menu wraps the whole card.
ContextDropdown {
    id: wrap
    property FriendCards cards
    property var friendRow
    objectName: friendRow.menuId
    implicitHeight: body.implicitHeight
    build: (w) => wrap.cards.openMenu(wrap.friendRow.id, w)

    Reach {
        id: body
        objectName: wrap.friendRow.elementId
        key: wrap.friendRow.reachKey
        label: wrap.friendRow.name
        width: wrap.width
        implicitHeight: column.implicitHeight + 0.5 * Theme.rem
        height: implicitHeight
        onActivated: wrap.cards.bodyClicked(wrap.friendRow.id)

        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        // The frame reaches 8 px past the list on both sides.
        Rectangle {
            objectName: "friend-frame-" + wrap.friendRow.id
            x: -8
            width: parent.width + 16
            height: parent.height
            radius: 0.5 * Theme.rem
            color: hover.hovered || wrap.friendRow.current ? Theme.well : "transparent"
        }
        ColumnLayout {
            id: column
            x: 0.5 * Theme.rem - 8
            y: 0.25 * Theme.rem
            width: body.width - 2 * (0.5 * Theme.rem - 8)
            spacing: 0
            FriendNamedRow {
                Layout.fillWidth: true
                friendId: wrap.friendRow.id
                name: wrap.friendRow.name
                line: wrap.friendRow.line
                unread: wrap.friendRow.unread
                online: wrap.friendRow.online
                link: wrap.friendRow.nameLink
                picture: wrap.cards.pictureOf(wrap.friendRow.id, wrap.friendRow.faceKey)
                onNameClicked: wrap.cards.nameClicked(wrap.friendRow.id)
            }
            Loader {
                Layout.fillWidth: true
                active: wrap.friendRow.seat
                visible: active
                sourceComponent: FriendSeatLine {
                    gameId: wrap.friendRow.seatGame
                    title: wrap.friendRow.seatTitle
                    summary: wrap.friendRow.seatSummary
                    details: wrap.friendRow.seatDetails
                    takeText: wrap.cards.takeText
                    whose: wrap.friendRow.name ?? ""
                    onTake: wrap.cards.takeClicked(wrap.friendRow.seatGame)
                }
            }
            Loader {
                Layout.fillWidth: true
                active: wrap.friendRow.removing
                visible: active
                sourceComponent: FriendRemoval {
                    question: wrap.friendRow.removeAsk
                    yesText: wrap.cards.removeYesText
                    keepText: wrap.cards.keepText
                    onConfirmed: wrap.cards.removeConfirmed(wrap.friendRow.id)
                    onKept: wrap.cards.removeKept(wrap.friendRow.id)
                }
            }
        }
    }
}
