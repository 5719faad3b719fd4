import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Games.Augurin

// The score sheet: the seats' names, one line per finished round (each seat's bid
// mark and score, side by side when wide, stacked when narrow), the totals under a
// line, and the key to the marks. It scrolls to its last round whenever the table
// shows a new position or step.
Rectangle {
    id: root
    property AugurinTable table: null
    readonly property var look: table ? table.sheet : ({})
    readonly property real rem: Theme.rem
    readonly property real column: look.column || 80
    readonly property bool wide: look.wide !== false
    width: look.width || 0
    height: Math.min(content.implicitHeight + 1.5 * rem, look.height || 0)
    radius: 0.75 * rem
    color: look.surface || "white"
    border.width: 1
    border.color: look.line || "gray"
    Accessible.role: Accessible.Table
    Accessible.name: look.total || ""

    component Mark: Rectangle {
        property var mark: ({})
        implicitWidth: markText.implicitWidth + (mark.made ? 0.5 * root.rem + 2 : 0)
        implicitHeight: 12 + (mark.made ? 2 : 0)
        color: "transparent"
        radius: 0.25 * root.rem
        border.width: mark.made ? 1 : 0
        border.color: mark.colour || "transparent"
        Text {
            id: markText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: parent.mark.text || ""
            font.pixelSize: 10
            color: parent.mark.colour || "black"
        }
    }


    ColumnLayout {
        id: content
        x: 0.75 * root.rem
        y: 0.75 * root.rem
        width: root.width - 1.5 * root.rem
        height: root.height - 1.5 * root.rem
        spacing: 0.25 * root.rem

        RowLayout {
            spacing: 0
            Item { Layout.preferredWidth: 20 }
            Repeater {
                model: root.look.names || []
                Text {
                    Layout.preferredWidth: root.column
                    Layout.maximumWidth: root.column
                    leftPadding: 4
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    text: modelData
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 0.75 * root.rem
                    font.weight: Font.DemiBold
                    color: root.look.ink || "black"
                }
            }
        }

        ScrollArea {
            id: body
            objectName: "augurin-sheet"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            Layout.preferredHeight: lines.implicitHeight
            Connections {
                target: root.table
                function onSheetTurnChanged() { Qt.callLater(() => body.handle.scroll_to_bottom()) }
            }
            Component.onCompleted: Qt.callLater(() => body.handle.scroll_to_bottom())
            ColumnLayout {
                id: lines
                width: body.width
                spacing: root.wide ? 2 : 4
                Repeater {
                    model: root.look.lines || []
                    RowLayout {
                        spacing: 0
                        readonly property var line: modelData
                        Text {
                            Layout.preferredWidth: 20
                            Layout.alignment: Qt.AlignTop
                            textFormat: Text.PlainText
                            text: parent.line.round
                            elide: Text.ElideRight
                            font.pixelSize: 0.75 * root.rem
                            color: root.look.muted || "gray"
                        }
                        Repeater {
                            model: parent.line.cells
                            Item {
                                Layout.preferredWidth: root.column
                                Layout.alignment: Qt.AlignTop
                                implicitHeight: cell.implicitHeight
                                Grid {
                                    id: cell
                                    anchors.right: parent.right
                                    columns: root.wide ? 2 : 1
                                    spacing: root.wide ? 0.25 * root.rem : 0
                                    horizontalItemAlignment: Grid.AlignRight
                                    verticalItemAlignment: Grid.AlignVCenter
                                    // Wide: the mark, then the score; narrow: the score over the mark.
                                    Mark { visible: root.wide; mark: modelData.mark }
                                    Text {
                                        textFormat: Text.PlainText
                                        text: modelData.score
                                        font.pixelSize: 0.75 * root.rem
                                        color: root.look.ink || "black"
                                    }
                                    Mark { visible: !root.wide; mark: modelData.mark }
                                }
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            spacing: 0
            Rectangle { Layout.fillWidth: true; height: 1; color: root.look.line || "gray" }
            Item { implicitHeight: 0.25 * root.rem }
            Text {
                textFormat: Text.PlainText
                text: root.look.total || ""
                font.pixelSize: 0.75 * root.rem
                color: root.look.muted || "gray"
            }
            RowLayout {
                objectName: "totals"
                spacing: 0
                Item { Layout.preferredWidth: 20 }
                Repeater {
                    model: root.look.totals || []
                    Text {
                        Layout.preferredWidth: root.column
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: modelData
                        font.pixelSize: 0.75 * root.rem
                        font.weight: Font.DemiBold
                        color: root.look.ink || "black"
                    }
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            topPadding: 0.25 * root.rem
            spacing: 0.75 * root.rem
            Row {
                spacing: 0.25 * root.rem
                Mark { anchors.verticalCenter: parent.verticalCenter; mark: root.look.made || ({}) }
                Text {
                    textFormat: Text.PlainText
                    text: root.look.madeText || ""
                    font.pixelSize: 0.75 * root.rem
                    color: root.look.muted || "gray"
                }
            }
            Row {
                spacing: 0.25 * root.rem
                Mark { anchors.verticalCenter: parent.verticalCenter; mark: root.look.missed || ({}) }
                Text {
                    textFormat: Text.PlainText
                    text: root.look.missedText || ""
                    font.pixelSize: 0.75 * root.rem
                    color: root.look.muted || "gray"
                }
            }
        }
    }
}
