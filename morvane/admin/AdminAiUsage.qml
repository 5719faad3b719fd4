import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The computer players: what the model costs today, this month and in all, calls a
// day against the ceiling, the months, the shares by character and game type, and the
// players it played for in the chosen period. Nothing until the figures have come.
ColumnLayout {
    id: section
    objectName: "adminAiUsage"
    required property Admin admin
    readonly property var look: admin.aiUsage
    spacing: Theme.rem * 0.75

    AdminLabel { Layout.fillWidth: true; text: section.look.heading ?? "" }
    AdminNote { Layout.fillWidth: true; text: section.look.lead ?? "" }
    // Side by side where each keeps sixteen rem, else one under another. (A flow: a
    // grid of cards whose notes wrap does not settle.)
    Flow {
        id: figures
        readonly property int across: section.width >= 3 * Theme.rem * 16 + 2 * spacing ? 3 : 1
        Layout.fillWidth: true
        // Its width is the column's: its cards follow it, not it them.
        Layout.preferredWidth: 0
        Layout.minimumWidth: 0
        spacing: Theme.rem * 0.75
        Repeater {
            model: section.look.cards ?? []
            Card {
                id: figure
                required property var modelData
                objectName: "adminAiFigure"
                label: modelData.title
                width: (figures.width - (figures.across - 1) * figures.spacing) / figures.across
                implicitHeight: figureColumn.implicitHeight + Theme.rem * 1.5
                ColumnLayout {
                    id: figureColumn
                    anchors.fill: parent
                    anchors.leftMargin: Theme.rem
                    anchors.rightMargin: Theme.rem
                    anchors.topMargin: Theme.rem * 0.75
                    anchors.bottomMargin: Theme.rem * 0.75
                    spacing: Theme.rem * 0.5
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.rem * 0.75
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.875
                            font.weight: Font.DemiBold
                            color: Theme.ink
                            text: figure.modelData.title
                        }
                        Text {
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.75
                            color: Theme.muted
                            text: figure.modelData.caption
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.rem * 0.5
                        Text {
                            objectName: "adminAiFigureValue"
                            Layout.alignment: Qt.AlignBaseline
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 1.5
                            font.weight: Font.DemiBold
                            color: Theme.ink
                            text: figure.modelData.figure
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            Layout.alignment: Qt.AlignBaseline
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.muted
                            text: figure.modelData.line
                        }
                    }
                    AdminAiMeter {
                        objectName: "adminAiMeter"
                        visible: figure.modelData.meter
                        Layout.fillWidth: true
                        fill: figure.modelData.fill
                        full: figure.modelData.full
                    }
                    AdminNote { Layout.fillWidth: true; text: figure.modelData.hint }
                }
            }
        }
    }
    // Side by side where both fit, else the months under the chart.
    GridLayout {
        Layout.fillWidth: true
        id: chartAndMonths
        // Beside the chart only where the months keep their whole table.
        columns: section.width >= Math.max(1000, months.needed + Theme.rem * 20 + columnSpacing) ? 2 : 1
        columnSpacing: Theme.rem * 0.75
        rowSpacing: Theme.rem * 0.75
        // Calls a day against the daily ceiling.
        Card {
            id: chart
            label: section.look.daysTitle ?? ""
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignTop
            implicitHeight: chartColumn.implicitHeight + Theme.rem * 1.5
            ColumnLayout {
                id: chartColumn
                anchors.fill: parent
                anchors.leftMargin: Theme.rem
                anchors.rightMargin: Theme.rem
                anchors.topMargin: Theme.rem * 0.75
                anchors.bottomMargin: Theme.rem * 0.75
                spacing: Theme.rem * 0.5
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.rem * 0.75
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.rem * 0.875
                        font.weight: Font.DemiBold
                        color: Theme.ink
                        text: section.look.daysTitle ?? ""
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.75
                        color: Theme.muted
                        text: section.look.legend ?? ""
                    }
                }
                Item {
                    id: plot
                    Layout.fillWidth: true
                    Layout.preferredHeight: 140
                    readonly property var bars: section.look.bars ?? []
                    Row {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        spacing: 3
                        Repeater {
                            model: plot.bars
                            Rectangle {
                                required property var modelData
                                required property int index
                                objectName: "adminAiBar"
                                anchors.bottom: parent.bottom
                                width: Math.max(1, (plot.width - 3 * (plot.bars.length - 1)) / Math.max(1, plot.bars.length))
                                height: modelData
                                radius: 2
                                color: Theme.amber
                                opacity: index === plot.bars.length - 1 ? 0.5 : 1
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
                    Rectangle {
                        objectName: "adminAiCeiling"
                        y: section.look.ceilingTop ?? 0
                        width: parent.width
                        height: 1
                        color: Theme.red
                    }
                    Text {
                        anchors.right: parent.right
                        y: (section.look.ceilingTop ?? 0) - 16
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.rem * 0.75
                        color: Theme.red
                        text: section.look.ceiling ?? ""
                    }
                }
                RowLayout {
                    visible: (section.look.firstDay ?? "") !== ""
                    Layout.fillWidth: true
                    AdminNote { text: section.look.firstDay ?? "" }
                    Item { Layout.fillWidth: true }
                    AdminNote { text: section.look.todaySoFar ?? "" }
                }
            }
        }
        // The months, the current one marked as so far.
        Card {
            id: months
            // The month labels whole beside the figures; the chart takes what is left.
            readonly property real needed: monthsColumn.labelWidth + monthsColumn.cellsWidth + Theme.rem * 2
            label: section.look.monthsTitle ?? ""
            Layout.fillWidth: chartAndMonths.columns === 1
            Layout.preferredWidth: chartAndMonths.columns === 1 ? 0 : needed
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignTop
            implicitHeight: monthsColumn.implicitHeight + Theme.rem * 1.5
            ColumnLayout {
                id: monthsColumn
                anchors.fill: parent
                anchors.leftMargin: Theme.rem
                anchors.rightMargin: Theme.rem
                anchors.topMargin: Theme.rem * 0.75
                anchors.bottomMargin: Theme.rem * 0.75
                spacing: Theme.rem * 0.25
                // Wide enough for a four-digit cost, and for each head and figure.
                readonly property var widths: {
                    const least = [56, 72, 80, 64, 56, 72]
                    const heads = section.look.monthHeads ?? []
                    const rows = section.look.months ?? []
                    return least.map((w, i) => {
                        let most = Math.max(w, headFont.advanceWidth(heads[i + 1] ?? ""))
                        for (const row of rows) most = Math.max(most, figureFont.advanceWidth(row.cells[i] ?? ""))
                        return Math.ceil(most)
                    })
                }
                readonly property real cellsWidth: widths.reduce((sum, w) => sum + w + spacingX, 0)
                readonly property real spacingX: Theme.rem * 0.5
                // The widest month label, and the month head.
                readonly property real labelWidth: {
                    let most = headFont.advanceWidth((section.look.monthHeads ?? [])[0] ?? "")
                    for (const row of section.look.months ?? []) most = Math.max(most, labelFont.advanceWidth(row.label))
                    return Math.ceil(most)
                }
                // Too narrow for the labels beside the figures: each label over its row.
                readonly property bool stacked: width < labelWidth + cellsWidth - 0.5
                FontMetrics { id: headFont; font.pixelSize: Theme.rem * 0.75; font.weight: Font.DemiBold }
                FontMetrics { id: figureFont; font.pixelSize: Theme.rem * 0.875 }
                FontMetrics { id: labelFont; font.pixelSize: Theme.rem * 0.875 }
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.rem * 0.875
                    font.weight: Font.DemiBold
                    color: Theme.ink
                    text: section.look.monthsTitle ?? ""
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: monthsColumn.spacingX
                    Text {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        Layout.minimumWidth: Math.min(implicitWidth, monthsColumn.width - monthsColumn.cellsWidth)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.75
                        font.weight: Font.DemiBold
                        color: Theme.muted
                        text: (section.look.monthHeads ?? [])[0] ?? ""
                    }
                    Repeater {
                        model: 6
                        AdminCell {
                            required property int index
                            cellWidth: monthsColumn.widths[index]
                            leftPadding: 0
                            muted: true
                            font.pixelSize: Theme.rem * 0.75
                            font.weight: Font.DemiBold
                            text: (section.look.monthHeads ?? [])[index + 1] ?? ""
                        }
                    }
                }
                Repeater {
                    model: section.look.months ?? []
                    GridLayout {
                        id: month
                        required property var modelData
                        objectName: "adminAiMonth"
                        Layout.fillWidth: true
                        columns: monthsColumn.stacked ? 1 : 2
                        columnSpacing: monthsColumn.spacingX
                        rowSpacing: 0
                        Text {
                            objectName: "adminAiMonthLabel"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            Layout.minimumWidth: monthsColumn.stacked ? 0 : implicitWidth
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.ink
                            text: month.modelData.label
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignRight
                            spacing: monthsColumn.spacingX
                            Repeater {
                                model: month.modelData.cells
                                AdminCell {
                                    required property var modelData
                                    required property int index
                                    cellWidth: monthsColumn.widths[index]
                                    leftPadding: 0
                                    text: modelData
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Flow {
        id: shares
        readonly property int across: section.width >= 2 * Theme.rem * 20 + spacing ? 2 : 1
        Layout.fillWidth: true
        // Its width is the column's: its cards follow it, not it them.
        Layout.preferredWidth: 0
        Layout.minimumWidth: 0
        spacing: Theme.rem * 0.75
        AdminAiShareCard {
            width: (shares.width - (shares.across - 1) * shares.spacing) / shares.across
            title: section.look.charactersTitle ?? ""
            lines: section.look.characters ?? []
            note: section.look.shareNote ?? ""
        }
        AdminAiShareCard {
            width: (shares.width - (shares.across - 1) * shares.spacing) / shares.across
            title: section.look.gameTypesTitle ?? ""
            lines: section.look.gameTypes ?? []
        }
    }
    AdminAiPlayers {
        Layout.fillWidth: true
        admin: section.admin
    }
}
