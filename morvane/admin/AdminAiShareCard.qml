import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// This month's cost by computer character or by game type: a bar of the month's cost,
// then cost and calls.
Card {
    id: card
    property string title: ""
    property var lines: []
    property string note: ""
    label: title
    implicitHeight: column.implicitHeight + Theme.rem * 1.5
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.rem
        anchors.topMargin: Theme.rem * 0.75
        anchors.bottomMargin: Theme.rem * 0.75
        spacing: Theme.rem * 0.5
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem * 0.875
            font.weight: Font.DemiBold
            color: Theme.ink
            text: card.title
        }
        Repeater {
            model: card.lines
            RowLayout {
                id: line
                required property var modelData
                Layout.fillWidth: true
                spacing: Theme.rem * 0.5
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    Layout.minimumWidth: 0
                    spacing: Theme.rem * 0.5
                    CharacterMark {
                        visible: line.modelData.character >= 0
                        character: Math.max(line.modelData.character, 0)
                        size: 20
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.875
                        color: line.modelData.muted ? Theme.muted : Theme.ink
                        text: line.modelData.name
                    }
                }
                Rectangle {
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 6
                    radius: 3
                    color: Theme.well
                    clip: true
                    Rectangle { width: parent.width * line.modelData.share; height: parent.height; radius: 3; color: Theme.amber }
                }
                AdminCell { cellWidth: 64; leftPadding: 0; muted: true; text: line.modelData.cost }
                AdminCell { cellWidth: 64; leftPadding: 0; muted: true; text: line.modelData.calls }
            }
        }
        AdminNote {
            visible: text !== ""
            Layout.fillWidth: true
            Layout.topMargin: Theme.rem * 0.25
            text: card.note
        }
    }
}
