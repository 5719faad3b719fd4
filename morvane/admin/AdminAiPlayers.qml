import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The players the model played for in the chosen period, costliest first as sent; a
// row finds that player in the finder above. Names and codes only.
Card {
    id: card
    required property Admin admin
    readonly property var look: admin.aiUsage
    readonly property var widths: [64, 76, 80, 64]
    label: look.playersTitle ?? ""
    implicitHeight: column.implicitHeight + Theme.rem * 1.5
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.topMargin: Theme.rem * 0.75
        anchors.bottomMargin: Theme.rem * 0.75
        spacing: Theme.rem * 0.25
        // The tabs beside the title, or under it on a narrow card.
        GridLayout {
            Layout.fillWidth: true
            columns: title.implicitWidth + columnSpacing + tabs.implicitWidth <= column.width ? 2 : 1
            columnSpacing: Theme.rem * 0.5
            rowSpacing: Theme.rem * 0.25
            Text {
                id: title
                Layout.fillWidth: true
                textFormat: Text.PlainText
                font.pixelSize: Theme.rem * 0.875
                font.weight: Font.DemiBold
                color: Theme.ink
                text: card.look.playersTitle ?? ""
            }
            Row {
                id: tabs
                spacing: Theme.rem * 0.25
                Repeater {
                    model: card.admin.aiTabs
                    Button {
                        required property var row
                        elementId: row.id
                        text: row.label
                        size: "small"
                        variant: row.selected ? "default" : "ghost"
                        highlighted: row.selected
                        onClicked: card.admin.choosePlayersTab(row.key)
                    }
                }
            }
        }
        // The name and code keep about fourteen rem beside the fixed columns.
        AdminAcross {
            Layout.fillWidth: true
            spacing: column.spacing
            least: Theme.rem * 14 + card.widths.reduce((sum, w) => sum + w, 0) + 132 + 52 + 220 + 7 * Theme.rem * 0.5
            // Heads: the player, four numbers, the cap, games, game types.
            RowLayout {
                id: heads
                Layout.fillWidth: true
                spacing: Theme.rem * 0.5
                readonly property var texts: card.look.playerHeads ?? []
                Text {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.rem * 0.75
                    font.weight: Font.DemiBold
                    color: Theme.muted
                    text: heads.texts[0] ?? ""
                }
                Repeater {
                    model: 4
                    AdminCell {
                        required property int index
                        cellWidth: card.widths[index]
                        leftPadding: 0
                        muted: true
                        font.pixelSize: Theme.rem * 0.75
                        font.weight: Font.DemiBold
                        text: heads.texts[index + 1] ?? ""
                    }
                }
                AdminHeadText { columnWidth: 132; text: heads.texts[5] ?? "" }
                AdminCell {
                    cellWidth: 52
                    leftPadding: 0
                    muted: true
                    font.pixelSize: Theme.rem * 0.75
                    font.weight: Font.DemiBold
                    text: heads.texts[6] ?? ""
                }
                AdminHeadText { columnWidth: 220; text: heads.texts[7] ?? "" }
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
            AdminNote {
                objectName: "adminAiPlayersNone"
                visible: text !== ""
                Layout.fillWidth: true
                text: card.look.playersNone ?? ""
            }
            PageList {
                objectName: "admin-ai-player-rows"
                Layout.fillWidth: true
                spacing: parent.spacing
                model: card.admin.aiPlayers
                delegate: Reach {
                    id: player
                    required property var row
                    objectName: row.reachId
                    key: row.reachId
                    label: row.name
                    width: ListView.view.width
                    implicitHeight: line.implicitHeight + Theme.rem * 0.75
                    onActivated: card.admin.findPlayer(row.code)
                    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                    Rectangle { anchors.fill: parent; color: Theme.well; visible: hover.hovered }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
                    RowLayout {
                        id: line
                        objectName: player.row.id
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: Theme.rem * 0.5
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            spacing: Theme.rem * 0.25
                            Text {
                                Layout.minimumWidth: 0
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Theme.rem * 0.875
                                font.weight: Font.DemiBold
                                color: Theme.ink
                                text: player.row.name
                            }
                            Text {
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Theme.rem * 0.875
                                color: Theme.muted
                                text: "\u00b7 " + player.row.code
                            }
                        }
                        Repeater {
                            model: player.row.cells
                            AdminCell {
                                required property var modelData
                                required property int index
                                cellWidth: card.widths[index]
                                leftPadding: 0
                                text: modelData
                            }
                        }
                        RowLayout {
                            Layout.preferredWidth: 132
                            Layout.maximumWidth: 132
                            spacing: Theme.rem * 0.5
                            Text {
                                Layout.preferredWidth: 36
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.rem * 0.875
                                color: Theme.ink
                                text: player.row.capShare
                            }
                            AdminAiMeter {
                                objectName: "adminAiPlayerMeter"
                                Layout.fillWidth: true
                                fill: player.row.fill
                                full: player.row.full
                            }
                        }
                        AdminCell { cellWidth: 52; leftPadding: 0; text: player.row.games }
                        Text {
                            Layout.preferredWidth: 220
                            Layout.maximumWidth: 220
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.muted
                            text: player.row.gameTypes
                        }
                    }
                }
            }
        }
        AdminNote {
            Layout.fillWidth: true
            Layout.topMargin: Theme.rem * 0.25
            text: card.look.playersNote ?? ""
        }
    }
}
