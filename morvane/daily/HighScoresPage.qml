import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One game type's high-score boards: a tab per board where there is a choice, the
// selected board's ranked players and the player's own standing.
Flickable {
    id: page
    property var scores
    contentHeight: column.implicitHeight + 4 * Theme.rem
    clip: true

    ColumnLayout {
        id: column
        width: Math.min(page.width - 2 * Theme.rem, 760)
        x: (page.width - width) / 2
        y: 2 * Theme.rem
        spacing: Theme.rem

        RowLayout {
            Layout.fillWidth: true
            spacing: 0.75 * Theme.rem
            Button {
                elementId: "scores-back"
                text: page.scores.words.back
                onClicked: page.scores.back()
            }
            GameLogo {
                size: 40
                picture: page.scores.logo
                seed: page.scores.gameType
                label: page.scores.typeName
            }
            Text {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: page.scores.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.ink
                font.pixelSize: 1.5 * Theme.rem
                font.weight: 700
            }
        }

        Flow {
            Layout.fillWidth: true
            visible: page.scores.tabs.count > 0
            spacing: 0.5 * Theme.rem
            Repeater {
                model: page.scores.tabs
                delegate: Button {
                    required property var model
                    elementId: "board-" + model.row.index
                    text: model.row.label
                    variant: model.row.selected ? "primary" : "default"
                    Accessible.checkable: true
                    Accessible.checked: model.row.selected
                    onClicked: page.scores.choose(model.row.index)
                }
            }
        }

        Card {
            Layout.fillWidth: true
            label: page.scores.title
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
                        text: page.scores.words.player
                        color: Theme.muted
                        font.pixelSize: Theme.rem * 3 / 4
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.preferredWidth: 120
                        horizontalAlignment: Text.AlignRight
                        text: page.scores.words.total
                        color: Theme.muted
                        font.pixelSize: Theme.rem * 3 / 4
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.preferredWidth: 64
                        horizontalAlignment: Text.AlignRight
                        text: page.scores.words.games
                        color: Theme.muted
                        font.pixelSize: Theme.rem * 3 / 4
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.preferredWidth: 72
                        horizontalAlignment: Text.AlignRight
                        text: page.scores.words.average
                        color: Theme.muted
                        font.pixelSize: Theme.rem * 3 / 4
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "scores-loading"
                    Layout.leftMargin: 0.5 * Theme.rem
                    Layout.rightMargin: 0.5 * Theme.rem
                    visible: page.scores.loading
                    text: page.scores.words.loading
                    color: Theme.muted
                    font.pixelSize: Theme.rem * 7 / 8
                }
                FailedLoad {
                    objectName: "score-failed"
                    Layout.fillWidth: true
                    Layout.leftMargin: 0.5 * Theme.rem
                    Layout.rightMargin: 0.5 * Theme.rem
                    text: page.scores.failure
                    retryId: "score-again"
                    retryLabel: page.scores.words.tryAgain
                    onRetry: page.scores.retry()
                }
                // Only the lines in sight of the page are made.
                PageList {
                    objectName: "scores-lines"
                    Layout.fillWidth: true
                    spacing: table.spacing
                    model: page.scores.rows
                    delegate: BoardLine {
                        required property var model
                        row: model.row
                        scores: true
                        width: ListView.view.width
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "scores-empty"
                    Layout.leftMargin: 0.5 * Theme.rem
                    Layout.rightMargin: 0.5 * Theme.rem
                    visible: text !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: page.scores.empty
                    color: Theme.muted
                    font.pixelSize: Theme.rem * 7 / 8
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "scores-standing"
                    Layout.leftMargin: 0.5 * Theme.rem
                    Layout.rightMargin: 0.5 * Theme.rem
                    visible: text !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: page.scores.standing
                    color: Theme.ink
                    font.pixelSize: Theme.rem * 7 / 8
                    font.weight: 600
                }
            }
        }
    }
}
