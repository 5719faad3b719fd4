import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A game type's games started in the period: the outcome bar, its keys and figures.
Card {
    id: card
    required property var look
    label: ""
    implicitHeight: column.implicitHeight + 2 * Theme.rem
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.75
        AdminStack { Layout.fillWidth: true; look: card.look.bar }
        AdminLegend { keys: card.look.legend }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.rem * 0.25
            spacing: Theme.rem * 0.75
            Repeater {
                model: card.look.figures
                AdminFigure { required property var modelData; look: modelData }
            }
        }
    }
}
