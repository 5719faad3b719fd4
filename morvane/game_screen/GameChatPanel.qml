import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The side panel's chat page: whom the player chats with, the AI notice, the thread
// (or the emoji deck in its place) with its typing line, then the composer with the
// help line about more time, or the box that says the chat is closed between
// strangers. The page's words come from the screen, the thread's rows from the chat
// controller; every text of a player is plain text.
Item {
    id: page
    required property GameScreenModel screen
    readonly property var room: screen.chatRoom
    readonly property var chat: room.model
    readonly property var words: screen.chatPage
    readonly property real rem: Theme.rem
    objectName: "chat-page"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // ---- header
        Item {
            objectName: "chat-header"
            Layout.fillWidth: true
            Layout.preferredHeight: header.implicitHeight + page.rem
            RowLayout {
                id: header
                anchors.fill: parent
                anchors.leftMargin: 0.75 * page.rem
                anchors.rightMargin: 0.75 * page.rem
                anchors.topMargin: 0.5 * page.rem
                anchors.bottomMargin: 0.5 * page.rem
                spacing: 0.5 * page.rem
                Item {
                    objectName: "chat-avatar"
                    visible: page.words.avatar !== undefined && page.words.avatar.kind !== "none"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    Layout.alignment: Qt.AlignVCenter
                    Face {
                        visible: page.words.avatar !== undefined && page.words.avatar.kind === "face"
                        size: 24
                        name: visible ? page.words.avatar.name : ""
                        picture: visible ? page.words.avatar.picture : undefined
                    }
                    CharacterMark {
                        visible: page.words.avatar !== undefined && page.words.avatar.kind === "character"
                        size: 24
                        character: visible ? page.words.avatar.character : 0
                    }
                    OnlineDot {
                        objectName: "chat-online"
                        visible: page.words.avatar !== undefined && page.words.avatar.kind === "face"
                                 && page.words.avatar.online === true
                        x: parent.width + 3 - width
                        y: parent.height + 3 - height
                    }
                }
                Text {
                    objectName: "chat-title"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.alignment: Qt.AlignVCenter
                    text: page.words.title || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: page.rem
                    font.weight: 600
                    color: Theme.ink
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
        }

        // ---- the AI notice
        Item {
            objectName: "chat-ai-notice"
            visible: (page.words.aiNotice || "") !== ""
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? notice.implicitHeight + page.rem : 0
            Text {
                id: notice
                anchors.fill: parent
                anchors.leftMargin: 0.75 * page.rem
                anchors.rightMargin: 0.75 * page.rem
                anchors.topMargin: 0.5 * page.rem
                text: page.words.aiNotice || ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 0.75 * page.rem
                color: Theme.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
        }

        // ---- the thread, or the deck in its place
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0

            ChatLines {
                id: thread
                anchors.fill: parent
                anchors.leftMargin: 0.75 * page.rem
                anchors.rightMargin: 0.75 * page.rem
                anchors.topMargin: 0.5 * page.rem
                anchors.bottomMargin: 0.5 * page.rem
                visible: !page.chat.deckOpen
                room: page.room
                Accessible.role: Accessible.List
                Accessible.name: page.words.title || ""
                header: Item {
                    width: ListView.view.width
                    height: older.visible ? older.height + page.rem * 0.5 : 0
                    Button {
                        id: older
                        elementId: "chat-older"
                        objectName: "chat-older"
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: "small"
                        variant: "ghost"
                        visible: page.words.olderShown === true
                        loading: page.words.fetchingOlder === true
                        text: page.words.olderText || ""
                        onClicked: page.screen.fetch_older_chat()
                    }
                }
                // Who is writing, after the messages.
                footer: Item {
                    width: ListView.view.width
                    height: writing.visible ? writing.implicitHeight + page.rem * 0.5 : 0
                    Text {
                        id: writing
                        objectName: "chat-writing"
                        visible: text !== ""
                        y: page.rem * 0.5
                        width: parent.width
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: page.room.writingText
                        font.pixelSize: page.rem * 0.75
                        color: Theme.muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            EmojiDeck {
                anchors.fill: parent
                anchors.margins: 0.75 * page.rem
                model: page.chat
                visible: page.chat.deckOpen
            }
        }

        // ---- the composer with its help line
        Item {
            id: composer
            objectName: "chat-composer"
            visible: page.words.closed !== true
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? composerColumn.implicitHeight + 1.25 * page.rem : 0
            Rectangle { width: parent.width; height: 1; color: Theme.line }
            ColumnLayout {
                id: composerColumn
                anchors.fill: parent
                anchors.margins: 0.75 * page.rem
                anchors.topMargin: 0.5 * page.rem
                spacing: 0.375 * page.rem
                Text {
                    objectName: "chat-help"
                    visible: text !== ""
                    Layout.fillWidth: true
                    text: page.words.help || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 0.75 * page.rem
                    color: Theme.muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0.5 * page.rem
                    TextInput {
                        id: field
                        objectName: "chat-input"
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        label: page.words.title || ""
                        // What was typed before the page last closed.
                        Component.onCompleted: text = page.chat.inputText
                    }
                    Button {
                        elementId: "chat-send"
                        objectName: "chat-send"
                        variant: "primary"
                        text: page.words.sendText || ""
                        onClicked: page.screen.send_chat()
                    }
                }
            }
            SuggestionKeys {
                field: field
                model: page.chat
                onSubmitted: page.screen.send_chat()
            }
            EmojiSuggestions {
                model: page.chat
                x: field.x + page.rem * 0.75
                y: composerColumn.y + field.parent.y - height - page.rem * 0.25
            }
        }

        // ---- closed between strangers
        Item {
            objectName: "chat-closed"
            visible: page.words.closed === true
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? closedColumn.implicitHeight + 1.5 * page.rem : 0
            Rectangle { width: parent.width; height: 1; color: Theme.line }
            ColumnLayout {
                id: closedColumn
                anchors.fill: parent
                anchors.margins: 0.75 * page.rem
                spacing: 0.5 * page.rem
                Text {
                    Layout.fillWidth: true
                    text: page.words.closedText || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 0.75 * page.rem
                    color: Theme.muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Button {
                    elementId: "ask-more-time"
                    objectName: "ask-more-time"
                    visible: page.words.ask === true
                    size: "small"
                    text: page.words.askText || ""
                    onClicked: page.screen.ask_more_time()
                }
            }
        }
    }
}
