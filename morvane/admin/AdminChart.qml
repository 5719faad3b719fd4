import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One chart card: title, source or hint, the plot and the first and last day.
Card {
    id: chart
    required property var look
    label: look.title
    implicitHeight: column.implicitHeight + 2 * Theme.rem * 0.75
    implicitWidth: 0

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.topMargin: Theme.rem * 0.75
        anchors.bottomMargin: Theme.rem * 0.75
        spacing: 0
        Text {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 0.875
            font.weight: Font.DemiBold
            color: Theme.ink
            text: chart.look.title
        }
        // Takes the spare height, so plot and days sit at the bottom of a tall card.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 0
            implicitHeight: subtitle.implicitHeight + Theme.rem
            AdminNote {
                id: subtitle
                width: parent.width
                text: chart.look.subtitle
            }
        }
        AdminPlot { look: chart.look.plot }
        RowLayout {
            visible: chart.look.dayRow
            Layout.fillWidth: true
            Layout.leftMargin: 38
            Layout.topMargin: Theme.rem * 0.5
            spacing: Theme.rem * 0.5
            AdminNote { objectName: "adminChartFirstDay"; text: chart.look.firstDay; wrapMode: Text.NoWrap }
            Item { Layout.fillWidth: true }
            AdminNote { objectName: "adminChartLastDay"; text: chart.look.lastDay; wrapMode: Text.NoWrap }
        }
    }
}
