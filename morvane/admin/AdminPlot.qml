import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The body of a chart card: the value axis, the plot area with its grid lines, the
// painted line, the dot on the last value and its label, and an empty right margin.
RowLayout {
    id: plot
    required property var look
    spacing: 0
    Layout.fillWidth: true
    implicitHeight: look.height

    Item {
        objectName: "adminPlotAxis"
        Layout.preferredWidth: 38
        Layout.minimumWidth: 38
        Layout.maximumWidth: 38
        Layout.preferredHeight: plot.look.height
        Repeater {
            model: plot.look.axis
            Text {
                required property var modelData
                anchors.right: parent.right
                anchors.rightMargin: 6
                y: modelData.top
                height: 16
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.muted
                text: modelData.text
            }
        }
    }

    Item {
        id: area
        objectName: "adminPlotArea"
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.minimumWidth: 0
        Layout.preferredHeight: plot.look.height
        Accessible.role: Accessible.Graphic
        Accessible.name: plot.look.hasLast ? plot.look.lastText : ""
        Repeater {
            model: plot.look.grid
            Rectangle {
                required property var modelData
                x: 0
                width: area.width
                y: modelData
                height: 1
                color: Theme.line
            }
        }
        AdminPlotPainting {
            id: canvas
            points: plot.look.points
            solid: plot.look.solid
            color: Theme.amber
        }
        Painted {
            anchors.fill: parent
            painting: canvas
        }
        Rectangle {
            objectName: "adminPlotDot"
            visible: plot.look.hasLast
            x: plot.look.lastX * area.width - 3.5
            y: plot.look.lastY * plot.look.height - 3.5
            width: 7
            height: 7
            radius: 3.5
            color: Theme.amber
        }
        Text {
            objectName: "adminPlotValue"
            visible: plot.look.hasLast
            x: plot.look.lastX * area.width + 8
            y: plot.look.lastY * plot.look.height - 8
            height: 16
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem * 0.75
            font.weight: Font.DemiBold
            color: Theme.ink
            text: plot.look.lastText
        }
    }

    Item {
        Layout.preferredWidth: 40
        Layout.minimumWidth: 40
        Layout.maximumWidth: 40
        Layout.preferredHeight: plot.look.height
    }
}
