import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../header"
import "../new_game"

// The open-seats page: back and title, the name box, the filter chips, the count,
// the seat cards (or the message without any, or why the search failed) and
// "Show more", in a 640 px column.
ScrollArea {
    id: page
    objectName: "open-seats-page"
    required property SeatsPageModel seats

    // The column and the space below it, so that the last card clears the bottom.
    Item {
        width: page.width
        height: column.implicitHeight + 3 * Theme.rem
        ColumnLayout {
            id: column
            width: Math.min(640, page.width - 3 * Theme.rem)
            x: (page.width - width) / 2
            y: 1.5 * Theme.rem
            spacing: 0.75 * Theme.rem

            RowLayout {
                Layout.fillWidth: true
                spacing: 0.75 * Theme.rem
                Button {
                    elementId: "seats-back"
                    variant: "outline"
                    size: "small"
                    text: page.seats.words.back
                    onClicked: page.seats.back()
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: page.seats.words.title
                    color: Theme.ink
                    font.pixelSize: 1.5 * Theme.rem
                    font.weight: 700
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            TextInput {
                id: nameBox
                elementId: "seats-name"
                Layout.fillWidth: true
                label: page.seats.words.search
                placeholder: page.seats.words.search
                // A new page (the clear button) starts from the search's own name.
                Component.onCompleted: text = page.seats.name
                onTextEdited: page.seats.typed(text)
                Connections {
                    target: page.seats
                    function onCleared() { nameBox.text = "" }
                }
            }
            Flow {
                objectName: "seats-filters"
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                Repeater {
                    model: page.seats.filters
                    FilterChip {
                        required property var modelData
                        required property int index
                        objectName: modelData.elementId
                        text: modelData.label
                        active: modelData.active
                        build: (w) => page.seats.openMenu(index, w)
                        // Room for the whole label beside the chevron.
                        implicitWidth: Math.min(260, labelItem.implicitWidth + 28 + Theme.rem * 0.5 + leftPadding + rightPadding)
                    }
                }
                Button {
                    elementId: "seats-clear"
                    visible: page.seats.clearShown
                    variant: "ghost"
                    size: "small"
                    text: page.seats.words.clear
                    onClicked: page.seats.clear()
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "seats-count"
                visible: text !== ""
                text: page.seats.countLine
                color: Theme.muted
                font.pixelSize: 0.875 * Theme.rem
            }
            // Only the cards in sight (and a margin) are made, and reused on scrolling.
            PageList {
                objectName: "seats-cards"
                Layout.fillWidth: true
                scroller: page
                spacing: 0.75 * Theme.rem
                model: page.seats.cards
                delegate: OpenSeatCard {
                    required property var row
                    width: ListView.view.width
                    seat: row
                    onTake: (gameId) => page.seats.take(gameId)
                }
            }
            Card {
                objectName: "seats-empty"
                visible: page.seats.emptyText !== ""
                label: page.seats.emptyText
                Layout.fillWidth: true
                implicitHeight: emptyLine.implicitHeight + 2 * Theme.rem
                Text {
                    id: emptyLine
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.margins: Theme.rem
                    text: page.seats.emptyText
                    color: Theme.muted
                    font.pixelSize: 0.875 * Theme.rem
                    wrapMode: Text.Wrap
                }
            }
            FailedLoad {
                objectName: "seats-failed"
                Layout.fillWidth: true
                text: page.seats.failure
                retryId: "seats-again"
                retryLabel: page.seats.words.tryAgain
                onRetry: page.seats.retry()
            }
            Button {
                elementId: "seats-more"
                visible: page.seats.moreShown
                Layout.alignment: Qt.AlignHCenter
                variant: "outline"
                loading: page.seats.loading
                text: page.seats.words.more
                onClicked: page.seats.more()
            }
        }
    }
}
