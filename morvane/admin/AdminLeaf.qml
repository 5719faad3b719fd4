import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A card that stands in a row of cards: a share card, or a table card, with its
// source note when it has one.
Loader {
    id: leaf
    required property var look
    sourceComponent: look.kind === "table" ? tableCard : shareCard
    Component {
        id: shareCard
        ColumnLayout {
            spacing: 0
            AdminShareCard {
                visible: !leaf.look.hasEmpty
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                look: leaf.look.card
            }
            Card {
                visible: leaf.look.hasEmpty
                Layout.fillWidth: true
                label: leaf.look.card.title
                implicitHeight: emptyColumn.implicitHeight + 2 * Theme.rem * 0.75
                ColumnLayout {
                    id: emptyColumn
                    anchors.fill: parent
                    anchors.leftMargin: Theme.rem
                    anchors.rightMargin: Theme.rem
                    anchors.topMargin: Theme.rem * 0.75
                    anchors.bottomMargin: Theme.rem * 0.75
                    spacing: Theme.rem * 0.25
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.875
                        font.weight: Font.DemiBold
                        color: Theme.ink
                        text: leaf.look.card.title
                    }
                    AdminNote { Layout.fillWidth: true; text: leaf.look.empty }
                }
            }
        }
    }
    Component {
        id: tableCard
        AdminSourced {
            look: leaf.look.hasSourced ? leaf.look.sourced : ({ id: "", key: "", stretch: true })
            AdminTableCard { look: leaf.look }
        }
    }
}
