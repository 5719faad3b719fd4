import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../friends"

// The dashboard's friends card: the heading with "Invite", the search field from 11
// friends on, the friend cards with their menus, then "See all" or the no-friends line.
Card {
    id: strip
    objectName: "friends-strip"
    required property FriendsStripModel model
    label: model.words.title
    implicitHeight: column.implicitHeight + 2 * Theme.rem

    ColumnLayout {
        id: column
        x: Theme.rem
        y: Theme.rem
        width: strip.width - 2 * Theme.rem
        spacing: 0.5 * Theme.rem

        RowLayout {
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                elide: Text.ElideRight
                text: strip.model.words.title
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 600
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Button {
                elementId: "friends-invite"
                size: "small"
                variant: "outline"
                text: strip.model.words.invite
                onClicked: strip.model.invite()
            }
        }
        TextInput {
            id: search
            visible: strip.model.searchShown
            Layout.fillWidth: true
            elementId: "friends-search"
            size: "small"
            placeholder: strip.model.words.search
            onTextEdited: strip.model.search(text)
            // A field made again (after the friends dropped below 11) starts empty.
            Connections {
                target: strip.model
                function onChanged() {
                    if (search.text !== strip.model.searchText) search.text = strip.model.searchText
                }
            }
        }
        FriendCardList {
            Layout.fillWidth: true
            cards: strip.model.cards
        }
        Button {
            visible: !strip.model.empty
            elementId: "friends-see-all"
            Layout.alignment: Qt.AlignHCenter
            variant: "ghost"
            size: "small"
            text: strip.model.words.seeAll
            onClicked: strip.model.seeAll()
        }
        Text {
            textFormat: Text.PlainText
            objectName: "friends-none"
            visible: strip.model.empty
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: strip.model.words.none
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
        }
    }
}
