import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One card of settings: its title, then a row per setting; under the icon-count
// switch, the note on a count the system hides.
Card {
    id: card
    required property SettingsSection section
    // Rows of the page's own below the section's, inside the same card.
    property alias extra: more.data
    label: section.title
    implicitHeight: column.implicitHeight + Theme.rem * 2

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.75
        Text {
            textFormat: Text.PlainText
            text: card.section.title
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 600
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        Repeater {
            model: card.section.rows.rows
            delegate: ColumnLayout {
                id: entry
                required property string key
                required property var row
                Layout.fillWidth: true
                spacing: Theme.rem * 0.5
                SettingsRow {
                    Layout.fillWidth: true
                    rows: card.section.rows
                    rowKey: entry.key
                    look: entry.row
                }
                RowLayout {
                    visible: entry.key === "badge" && card.section.blockedText !== ""
                    Layout.fillWidth: true
                    spacing: Theme.rem * 0.5
                    Text {
                        textFormat: Text.PlainText
                        text: card.section.blockedText
                        color: Theme.muted
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.rem * 0.8125
                        Layout.fillWidth: true
                    }
                    Button {
                        visible: card.section.blockedButton !== ""
                        size: "small"
                        elementId: card.section.blockedButtonId
                        text: card.section.blockedButton
                        onClicked: card.section.openBlocked()
                    }
                }
            }
        }
        ColumnLayout {
            id: more
            visible: children.length > 0
            Layout.fillWidth: true
            spacing: Theme.rem * 0.75
        }
    }
}
