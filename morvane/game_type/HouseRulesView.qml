import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The house rules of one game type, as the player plays them: a switch per toggle,
// a row of buttons per choice. Each change is stored at once.
Item {
    id: page
    property var rules

    ScrollArea {
        anchors.fill: parent
        ColumnLayout {
            id: column
            x: Math.max(Theme.rem, (page.width - width) / 2)
            y: Theme.rem
            width: Math.min(640, page.width - 2 * Theme.rem)
            spacing: Theme.rem

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.rem * 0.75
                Button {
                    elementId: "house-rules-back"
                    variant: "ghost"
                    iconName: "chevron-left"
                    text: page.rules.words.back
                    onClicked: page.rules.back()
                }
                Text {
                    objectName: "house-rules-title"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: page.rules.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.ink
                    font.pixelSize: 1.25 * Theme.rem
                    font.weight: 700
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: page.rules.words.hint
                color: Theme.muted
                font.pixelSize: 0.875 * Theme.rem
                wrapMode: Text.Wrap
            }
            Card {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.rem
                label: page.rules.title
                implicitHeight: Math.max(rows.implicitHeight + 2 * Theme.rem, 2 * Theme.rem)
                ColumnLayout {
                    id: rows
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.rem
                    spacing: Theme.rem
                    Repeater {
                        model: page.rules.rows
                        delegate: GridLayout {
                            id: entry
                            required property string key
                            required property var row
                            readonly property bool toggle: row.kind === "toggle"
                            Layout.fillWidth: true
                            columns: toggle ? 2 : 1
                            columnSpacing: Theme.rem
                            rowSpacing: Theme.rem * 0.5
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    Layout.fillWidth: true
                                    text: entry.row.label
                                    textFormat: Text.PlainText
                                    color: Theme.ink
                                    font.pixelSize: 0.875 * Theme.rem
                                    font.weight: 600
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    visible: text !== ""
                                    Layout.fillWidth: true
                                    text: entry.row.description
                                    textFormat: Text.PlainText
                                    color: Theme.muted
                                    font.pixelSize: 0.8125 * Theme.rem
                                    wrapMode: Text.Wrap
                                }
                            }
                            Switch {
                                visible: entry.toggle
                                Layout.alignment: Qt.AlignVCenter
                                elementId: entry.toggle ? entry.row.id : ""
                                checked: entry.row.on
                                Accessible.name: entry.row.label
                                onTurned: (on) => page.rules.toggle(entry.key, on)
                            }
                            Flow {
                                visible: !entry.toggle
                                Layout.fillWidth: true
                                spacing: Theme.rem / 4
                                Repeater {
                                    model: entry.toggle ? [] : entry.row.choices
                                    delegate: Button {
                                        required property var modelData
                                        required property int index
                                        elementId: modelData.id
                                        size: "small"
                                        variant: modelData.current ? "primary" : "outline"
                                        text: modelData.label
                                        onClicked: page.rules.choose(entry.key, index)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
