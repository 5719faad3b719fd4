import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Morvane.Kit

// The full emoji picker that stands in for a chat's thread while the chat's deck is
// open: a way back, nine group tabs, a search by English name and the grid. A click
// on an emoji reacts with it to the message the deck was opened for.
Item {
    id: deck
    required property var model
    objectName: "chat-deck"
    Accessible.role: Accessible.Pane
    Accessible.name: model.deckSearchPlaceholder

    function focusSearch() {
        search.forceActiveFocus()
        search.cursorVisible = true  // the caret shows at once, not after a blink
    }
    Component.onCompleted: {
        search.text = deck.model.deckQuery
        if (deck.model.deckOpen) focusSearch()
    }
    Connections {
        target: deck.model
        function onDeckOpened() {
            search.text = deck.model.deckQuery
            deck.focusSearch()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.rem * 0.5

        Reach {
            id: back
            objectName: "chat-deck-back"
            key: "reach-chat-deck-back"
            label: deck.model.deckBackText
            Layout.topMargin: Theme.rem * 0.5
            Layout.leftMargin: Theme.rem * 0.75
            implicitWidth: backText.implicitWidth
            implicitHeight: backText.implicitHeight + 4
            onActivated: deck.model.closeDeck()
            Text {
                id: backText
                anchors.verticalCenter: parent.verticalCenter
                text: deck.model.deckBackText
                textFormat: Text.PlainText
                font.pixelSize: Theme.rem * 0.875
                font.weight: Font.DemiBold
                font.underline: backHover.hovered
                color: Theme.amber
            }
            HoverHandler { id: backHover; cursorShape: Qt.PointingHandCursor }
        }

        RowLayout {
            objectName: "chat-deck-tabs"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 0.5
            Layout.rightMargin: Theme.rem * 0.5
            spacing: 2
            Repeater {
                model: deck.model.deckTabs
                delegate: Reach {
                    id: tab
                    required property var row
                    objectName: "deck-group-" + row.index
                    key: "reach-deck-group-" + row.index
                    label: row.tip
                    role: Accessible.PageTab
                    checkable: true
                    checked: row.selected
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    Layout.preferredHeight: 28
                    onActivated: deck.model.pickGroup(row.index)
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.rem * 0.375
                        color: tab.row.selected ? Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.2)
                             : tabHover.hovered ? Theme.well : "transparent"
                    }
                    EmojiText {
                        anchors.centerIn: parent
                        text: tab.row.icon
                        font.pixelSize: Theme.rem * 0.875
                    }
                    HoverHandler { id: tabHover; cursorShape: Qt.PointingHandCursor }
                    Tip {
                        look: ({ text: tab.row.tip, maxWidth: 0 })
                        describes: false
                        visible: tabHover.hovered
                    }
                }
            }
        }

        TextInput {
            id: search
            elementId: "chat-deck-search"
            placeholder: deck.model.deckSearchPlaceholder
            size: "small"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.rem * 0.5
            Layout.rightMargin: Theme.rem * 0.5
            onTextEdited: deck.model.deckSearched(text)
        }

        GridView {
            id: grid
            objectName: "chat-deck-list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !deck.model.deckEmpty
            clip: true
            topMargin: Theme.rem * 0.5
            bottomMargin: Theme.rem * 0.5
            leftMargin: Theme.rem * 0.5
            rightMargin: Theme.rem * 0.5
            // The width of the last layout decides the columns of the next.
            readonly property real inner: width - leftMargin - rightMargin
            onInnerChanged: deck.model.deckMeasured(inner)
            Component.onCompleted: deck.model.deckMeasured(inner)
            cellWidth: inner / deck.model.deckColumns
            cellHeight: 36
            boundsBehavior: Flickable.StopAtBounds
            model: deck.model.deckCells
            Accessible.role: Accessible.Table
            Accessible.name: deck.model.deckSearchPlaceholder
            Basic.ScrollBar.vertical: Basic.ScrollBar {}
            delegate: Reach {
                id: cell
                required property var row
                objectName: "deck-" + row.glyph
                key: "reach-deck-" + row.glyph
                label: row.tip
                width: grid.cellWidth
                height: grid.cellHeight
                onActivated: deck.model.deckChoose(row.glyph)
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    radius: Theme.rem * 0.5
                    color: cellHover.hovered ? Theme.well : "transparent"
                }
                EmojiText {
                    anchors.centerIn: parent
                    text: cell.row.glyph
                    font.pixelSize: Theme.rem * 1.25
                }
                HoverHandler { id: cellHover; cursorShape: Qt.PointingHandCursor }
                Tip {
                    look: ({ text: cell.row.tip, maxWidth: 0 })
                    describes: false
                    visible: cellHover.hovered
                }
            }
        }

        Text {
            objectName: "chat-deck-none"
            visible: deck.model.deckEmpty
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.rem * 0.75
            Layout.rightMargin: Theme.rem * 0.75
            verticalAlignment: Text.AlignTop
            text: deck.model.deckNoneText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.rem * 0.875
            color: Theme.muted
        }
    }
}
