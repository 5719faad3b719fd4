import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// What players reported about others: a row per report with who was reported, how
// often before, whether they are kept out now, the reason and who reported them, and
// the operator's keep-out buttons or the one that lets them in again.
Card {
    id: card
    required property Admin admin
    readonly property var look: admin.moderation
    label: look.reportsTitle
    implicitHeight: column.implicitHeight + Theme.rem * 2
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.75
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem * 0.875
            font.weight: Font.DemiBold
            color: Theme.ink
            text: card.look.reportsTitle
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AdminNote { Layout.fillWidth: true; text: card.look.reportsHint }
        AdminNote {
            objectName: "adminReportsNone"
            visible: text !== ""
            Layout.fillWidth: true
            text: card.look.reportsNone
        }
        FailedLoad {
            objectName: "adminReportsFailed"
            Layout.fillWidth: true
            text: card.look.reportsFailed
            retryId: "admin-reports-again"
            retryLabel: card.look.tryAgain
            onRetry: card.admin.retryReports()
        }
        PageList {
            objectName: "admin-report-rows"
            Layout.fillWidth: true
            spacing: parent.spacing
            model: card.admin.reportRows
            delegate: GridLayout {
                id: line
                required property var row
                width: ListView.view.width
                columnSpacing: Theme.rem * 0.75
                rowSpacing: Theme.rem * 0.5
                // The choices go under the report when beside it they would cut its first
                // line (long words, a narrow card).
                columns: choices.implicitWidth + columnSpacing + marks.implicitWidth > width ? 1 : 2
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: Theme.rem * 0.25
                    RowLayout {
                        id: marks
                        Layout.fillWidth: true
                        spacing: Theme.rem * 0.75
                        Text {
                            Layout.minimumWidth: 0
                            Layout.alignment: Qt.AlignBaseline
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem
                            font.weight: Font.DemiBold
                            color: Theme.ink
                            text: line.row.name
                        }
                        Text {
                            Layout.alignment: Qt.AlignBaseline
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.muted
                            text: line.row.code
                        }
                        Text {
                            objectName: "adminReportEarlier"
                            visible: text !== ""
                            Layout.alignment: Qt.AlignBaseline
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.red
                            text: line.row.earlier
                        }
                        Text {
                            objectName: "adminReportKept"
                            visible: text !== ""
                            Layout.alignment: Qt.AlignBaseline
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.accent
                            text: line.row.kept
                        }
                        Item { Layout.fillWidth: true }
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.875
                        color: Theme.ink
                        text: line.row.reason
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.875
                        color: Theme.muted
                        text: line.row.by
                    }
                }
                RowLayout {
                    id: choices
                    spacing: Theme.rem * 0.75
                    Repeater {
                        model: line.row.buttons
                        Button {
                            required property var modelData
                            elementId: modelData.id
                            text: modelData.label
                            size: "small"
                            variant: modelData.danger ? "danger" : "outline"
                            disabled: !line.row.enabled
                            onClicked: card.admin.keepOut(line.row.playerCode, modelData.days)
                        }
                    }
                }
            }
        }
    }
}
