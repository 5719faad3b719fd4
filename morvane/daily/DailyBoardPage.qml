import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// Who solved one day's puzzle of a game type, with the steps to earlier days and back
// towards today.
Flickable {
    id: page
    property var board
    contentHeight: column.implicitHeight + 4 * Theme.rem
    clip: true

    ColumnLayout {
        id: column
        width: Math.min(page.width - 2 * Theme.rem, 640)
        x: (page.width - width) / 2
        y: 2 * Theme.rem
        spacing: Theme.rem

        RowLayout {
            Layout.fillWidth: true
            spacing: 0.75 * Theme.rem
            Button {
                elementId: "daily-back"
                text: page.board.words.back
                onClicked: page.board.back()
            }
            GameLogo {
                size: 40
                picture: page.board.logo
                seed: page.board.gameType
                label: page.board.typeName
            }
            Text {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: page.board.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.ink
                font.pixelSize: 1.5 * Theme.rem
                font.weight: 700
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0.5 * Theme.rem
            Button {
                elementId: "daily-earlier"
                iconName: "chevron-left"
                tip: page.board.words.earlier
                onClicked: page.board.earlier()
            }
            Text {
                objectName: "daily-day"
                text: page.board.dayLabel
                textFormat: Text.PlainText
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 700
            }
            Button {
                elementId: "daily-later"
                iconName: "chevron-right"
                tip: page.board.words.later
                disabled: !page.board.laterEnabled
                onClicked: page.board.later()
            }
            Text {
                textFormat: Text.PlainText
                objectName: "daily-solved"
                visible: text !== ""
                text: page.board.solved
                color: Theme.muted
                font.pixelSize: Theme.rem * 7 / 8
            }
            Item { Layout.fillWidth: true }
        }

        Card {
            Layout.fillWidth: true
            label: page.board.title
            implicitHeight: table.implicitHeight + 2 * Theme.rem

            ColumnLayout {
                id: table
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.rem
                spacing: 0.25 * Theme.rem

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 0.5 * Theme.rem
                    Layout.rightMargin: 0.5 * Theme.rem
                    spacing: 0.5 * Theme.rem
                    Text { Layout.preferredWidth: 56 - 0.5 * Theme.rem; text: "#"; color: Theme.muted; font.pixelSize: Theme.rem * 3 / 4; textFormat: Text.PlainText }
                    Item { Layout.preferredWidth: 24 }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: page.board.words.player
                        color: Theme.muted
                        font.pixelSize: Theme.rem * 3 / 4
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.preferredWidth: 110
                        horizontalAlignment: Text.AlignRight
                        text: page.board.words.score
                        color: Theme.muted
                        font.pixelSize: Theme.rem * 3 / 4
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "daily-loading"
                    Layout.leftMargin: 0.5 * Theme.rem
                    Layout.rightMargin: 0.5 * Theme.rem
                    visible: page.board.loading
                    text: page.board.words.loading
                    color: Theme.muted
                    font.pixelSize: Theme.rem * 7 / 8
                }
                FailedLoad {
                    objectName: "daily-failed"
                    Layout.fillWidth: true
                    Layout.leftMargin: 0.5 * Theme.rem
                    Layout.rightMargin: 0.5 * Theme.rem
                    text: page.board.failure
                    retryId: "daily-again"
                    retryLabel: page.board.words.tryAgain
                    onRetry: page.board.retry()
                }
                // Only the lines in sight of the page are made.
                PageList {
                    objectName: "daily-lines"
                    Layout.fillWidth: true
                    spacing: table.spacing
                    model: page.board.rows
                    delegate: BoardLine {
                        required property var model
                        row: model.row
                        width: ListView.view.width
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "daily-note"
                    Layout.leftMargin: 0.5 * Theme.rem
                    Layout.rightMargin: 0.5 * Theme.rem
                    visible: text !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: page.board.note
                    color: Theme.muted
                    font.pixelSize: Theme.rem * 7 / 8
                }
            }
        }
    }
}
