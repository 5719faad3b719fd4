import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The plan card: the plan and its state, the yearly offer, one button per action and
// the last payment step's message. The buttons wait while a step is under way.
Card {
    id: card
    required property PlanCardView plan
    objectName: "plan-card"
    label: plan.title
    implicitHeight: column.implicitHeight + 2 * Theme.rem

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.75
        Text {
            textFormat: Text.PlainText
            text: card.plan.title
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 600
        }
        Text {
            textFormat: Text.PlainText
            objectName: "plan-kind"
            text: card.plan.kind
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.875
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            textFormat: Text.PlainText
            text: card.plan.state
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.8125
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            textFormat: Text.PlainText
            objectName: "plan-offer"
            visible: text !== ""
            text: card.plan.offer
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.875
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.rem * 0.5
            visible: card.plan.buttons.count > 0
            Repeater {
                model: card.plan.buttons
                delegate: Button {
                    required property var row
                    elementId: row.elementId
                    text: row.label
                    variant: row.primary ? "primary" : "default"
                    disabled: card.plan.paying
                    onClicked: card.plan.press(row.action)
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "plan-message"
            visible: text !== ""
            text: card.plan.message
            color: Theme.red
            font.pixelSize: Theme.rem * 0.8125
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
