import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One list of top inviters: name, invited, below and the active share; a row opens
// that player's place.
Card {
    id: card
    required property Admin admin
    required property var rows
    required property string title
    readonly property var look: admin.invitesSection
    label: title
    implicitHeight: column.implicitHeight + Theme.rem * 2
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.25
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            font.weight: Font.DemiBold
            color: Theme.ink
            text: card.title
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Item { Layout.fillWidth: true }
            AdminCell { cellWidth: 84; leftPadding: 0; muted: true; font.pixelSize: Theme.rem * 0.75; text: card.look.direct ?? "" }
            AdminCell { cellWidth: 84; leftPadding: 0; muted: true; font.pixelSize: Theme.rem * 0.75; text: card.look.total ?? "" }
            AdminCell { cellWidth: 84; leftPadding: 0; muted: true; font.pixelSize: Theme.rem * 0.75; text: card.look.share ?? "" }
        }
        Repeater {
            model: card.rows
            AdminOpener {
                id: line
                required property var row
                admin: card.admin
                node: row
                Layout.fillWidth: true
                implicitHeight: cells.implicitHeight
                RowLayout {
                    id: cells
                    width: line.width
                    spacing: 0
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.875
                        color: Theme.ink
                        text: line.row.name
                    }
                    AdminCell { cellWidth: 84; text: line.row.direct }
                    AdminCell { cellWidth: 84; text: line.row.total }
                    AdminCell { cellWidth: 84; text: line.row.share }
                }
            }
        }
    }
}
