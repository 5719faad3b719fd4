import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// How a computer opponent chose the move on display: its shortlist with the computer's
// scores, the move it took, the model's reason, the model and its tokens. Operators only.
Card {
    id: panel
    property var decision: null
    readonly property var d: decision || ({})
    objectName: "ai-decision"
    label: d.title || ""

    function rgbOf(c) {
        return (Math.round(c.r * 255) << 16) | (Math.round(c.g * 255) << 8) | Math.round(c.b * 255)
    }
    function faded(c, a) { return Qt.rgba(c.r, c.g, c.b, c.a * a) }

    ColumnLayout {
        x: 0.75 * Theme.rem
        y: 0.75 * Theme.rem
        width: panel.width - 1.5 * Theme.rem
        spacing: 0.75 * Theme.rem
        RowLayout {
            Layout.fillWidth: true
            spacing: 0.5 * Theme.rem
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: panel.d.title || ""
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 600
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Pill { label: panel.d.admin || ""; rgb: panel.rgbOf(Theme.amber) }
        }
        Text {
            textFormat: Text.PlainText
            visible: panel.d.decided !== true
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: panel.d.none || ""
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.875
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            textFormat: Text.PlainText
            visible: panel.d.decided === true
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: panel.d.chose || ""
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.875
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ColumnLayout {
            objectName: "ai-shortlist"
            visible: panel.d.decided === true
            Layout.fillWidth: true
            spacing: 0.25 * Theme.rem
            Repeater {
                model: panel.d.shortlist || []
                delegate: Rectangle {
                    required property var modelData
                    Layout.fillWidth: true
                    implicitHeight: option.implicitHeight + 0.5 * Theme.rem
                    radius: 0.375 * Theme.rem
                    border.width: 1
                    border.color: modelData.chosen ? panel.faded(Theme.amber, 0.6) : panel.faded(Theme.surface, 0)
                    color: modelData.chosen ? panel.faded(Theme.amber, 0.12) : "transparent"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.mark + " " + modelData.move + " " + modelData.score
                    RowLayout {
                        id: option
                        x: 0.5 * Theme.rem
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - Theme.rem
                        spacing: 0.5 * Theme.rem
                        Text {
                            textFormat: Text.PlainText
                            Layout.preferredWidth: 16
                            Layout.minimumWidth: 16
                            Layout.maximumWidth: 16
                            text: modelData.mark
                            color: modelData.chosen ? Theme.amber : Theme.muted
                            font.pixelSize: Theme.rem * 0.875
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: modelData.move
                            color: Theme.ink
                            font.pixelSize: Theme.rem * 0.875
                            font.weight: modelData.chosen ? 600 : 400
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.score
                            color: Theme.muted
                            font.pixelSize: Theme.rem * 0.75
                        }
                    }
                }
            }
        }
        ColumnLayout {
            visible: panel.d.decided === true
            Layout.fillWidth: true
            spacing: 0.25 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: panel.d.reasonLabel || ""
                color: Theme.muted
                font.pixelSize: Theme.rem * 0.75
                font.weight: 600
            }
            Text {
                objectName: "ai-reason"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: panel.d.reason || ""
                color: panel.d.reasonGiven ? Theme.ink : Theme.muted
                font.pixelSize: Theme.rem * 0.875
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Text {
            visible: panel.d.decided === true
            Layout.fillWidth: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: panel.d.model || ""
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.75
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
