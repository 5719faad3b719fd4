import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// One panel of the King score sheet: a header with the four names, the hands with
// their scores, and the totals; the rows come from the table's keyed list.
Card {
    id: panel
    property var rows: null
    width: 280
    height: lines.implicitHeight + Theme.rem * 1.5

    component Cell: Text {
        property string value
        property bool bold: false
        Layout.preferredWidth: 40
        Layout.minimumWidth: 40
        Layout.maximumWidth: 40
        leftPadding: Theme.rem * 0.25
        horizontalAlignment: Text.AlignRight
        text: value
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: Theme.rem * 0.75
        font.weight: bold ? 600 : 400
        color: Theme.ink
    }

    ColumnLayout {
        id: lines
        x: Theme.rem * 0.75
        y: Theme.rem * 0.75
        width: panel.width - Theme.rem * 1.5
        spacing: Theme.rem * 0.25
        Repeater {
            model: panel.rows
            ColumnLayout {
                id: line
                readonly property var entry: model.row
                // 0 header, 1 hand, 2 carried, 3 total
                readonly property int kind: entry.kind
                Layout.fillWidth: true
                spacing: 0
                Rectangle {
                    visible: line.kind === 3
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    Layout.bottomMargin: Theme.rem * 0.25
                    color: Theme.line
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        Layout.minimumWidth: 0
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 0
                        // The names of the sheet and its hands go on to a second line
                        // rather than be cut beside the four columns.
                        Text {
                            Layout.fillWidth: true
                            text: line.entry.label
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            font.pixelSize: Theme.rem * 0.75
                            font.weight: line.kind === 0 ? 600 : 400
                            color: Theme.ink
                        }
                        Text {
                            visible: line.entry.second !== ""
                            Layout.fillWidth: true
                            text: line.entry.second
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 4
                            font.pixelSize: Theme.rem * 0.75
                            color: Theme.muted
                        }
                        Text {
                            visible: line.entry.third !== ""
                            Layout.fillWidth: true
                            text: line.entry.third
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 4
                            font.pixelSize: Theme.rem * 0.75
                            color: Theme.muted
                        }
                    }
                    Repeater {
                        model: line.entry.cells
                        Cell { value: modelData; bold: line.kind === 0 || line.kind === 3 }
                    }
                }
            }
        }
    }
}
