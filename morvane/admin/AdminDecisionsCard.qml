import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The latest moves the computer opponents chose, in runs of one game type: a heading
// per run for the whole service, the first few of each; all of them for one game type.
Card {
    id: card
    required property Admin admin
    readonly property var look: admin.moderation
    label: look.decisionsTitle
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
            text: card.look.decisionsTitle
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AdminNote { Layout.fillWidth: true; text: card.look.decisionsHint }
        AdminNote {
            objectName: "adminDecisionsNone"
            visible: text !== ""
            Layout.fillWidth: true
            text: card.look.decisionsNone
        }
        PageList {
            objectName: "admin-decision-runs"
            Layout.fillWidth: true
            spacing: parent.spacing
            model: card.admin.decisionRuns
            delegate: ColumnLayout {
                id: run
                required property var row
                objectName: "adminDecisionRun"
                width: ListView.view.width
                spacing: Theme.rem * 0.5
                Text {
                    objectName: "adminDecisionHeading"
                    visible: text !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.rem * 0.875
                    font.weight: Font.DemiBold
                    color: Theme.ink
                    text: run.row.heading
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: run.row.rows
                    AdminDecisionRow {
                        required property var modelData
                        objectName: "adminDecision"
                        Layout.fillWidth: true
                        look: modelData
                    }
                }
            }
        }
    }
}
