import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The accounts with paid time now: the counts, the hint, and a row per listed account
// with its End button for a gift the operators gave.
Card {
    id: card
    required property Admin admin
    readonly property var look: admin.paidCard
    label: look.title ?? ""
    implicitHeight: column.implicitHeight + Theme.rem * 1.0
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.topMargin: Theme.rem * 0.25
        anchors.bottomMargin: Theme.rem * 0.75
        spacing: Theme.rem * 0.375
        AdminLabel { Layout.fillWidth: true; text: card.look.title ?? "" }
        Text {
            objectName: "adminPaidCounts"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.rem * 0.875
            color: Theme.ink
            text: card.look.counts ?? ""
        }
        AdminNote { Layout.fillWidth: true; text: card.look.note ?? "" }
        AdminNote {
            objectName: "adminPaidNone"
            visible: text !== ""
            Layout.fillWidth: true
            text: card.look.none ?? ""
        }
        Repeater {
            model: card.admin.paidRows
            RowLayout {
                id: line
                required property var row
                Layout.fillWidth: true
                spacing: Theme.rem * 0.75
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.rem * 0.5
                        Text {
                            Layout.minimumWidth: 0
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.875
                            font.weight: Font.DemiBold
                            color: Theme.ink
                            text: line.row.who
                        }
                        Text {
                            objectName: "adminPastDue"
                            visible: line.row.pastDue
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.75
                            font.weight: Font.DemiBold
                            color: Theme.red
                            text: line.row.pastDueText
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.8125
                        color: Theme.muted
                        text: line.row.what + " \u00b7 " + line.row.until
                    }
                }
                Text {
                    objectName: "adminPaidCustomer"
                    visible: line.row.customer !== ""
                    Layout.maximumWidth: Theme.rem * 10
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.rem * 0.75
                    font.family: "monospace"
                    color: Theme.muted
                    text: line.row.customer
                }
                Button {
                    visible: line.row.ends
                    elementId: line.row.endId
                    text: line.row.endLabel
                    size: "small"
                    variant: "outline"
                    disabled: !line.row.endEnabled
                    onClicked: card.admin.endGift(line.row.id)
                }
            }
        }
    }
}
