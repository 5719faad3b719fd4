import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The admin page's head: back, the title with its pills, the period picker, and the
// subtitle under them. The same in both modes but for what the page hands it.
ColumnLayout {
    id: head
    required property Admin admin
    // The whole-service Back: the shell closes the page.
    signal back()
    spacing: Theme.rem * 0.25
    // The period picker beside the title, or under it on a narrow page.
    GridLayout {
        id: top
        readonly property bool wide: back.implicitWidth + title.implicitWidth + tags.implicitWidth
                                     + periods.Layout.preferredWidth + 4 * columnSpacing <= head.width
        Layout.fillWidth: true
        columns: wide ? 5 : 4
        columnSpacing: Theme.rem * 0.75
        rowSpacing: Theme.rem * 0.5
        Button {
            id: back
            elementId: head.admin.head.backId
            text: head.admin.head.backLabel
            iconName: head.admin.head.backIcon
            variant: "ghost"
            onClicked: head.admin.gameMode ? head.admin.backToReport() : head.back()
        }
        Text {
            id: title
            objectName: "adminTitle"
            Layout.minimumWidth: 0
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.rem * 1.5
            font.weight: Font.Bold
            color: Theme.ink
            text: head.admin.head.title
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AdminTags {
            id: tags
            look: head.admin.head.tags
            Layout.alignment: Qt.AlignVCenter
        }
        Item { Layout.fillWidth: true }
        // The period picker: one button per period, the chosen one drawn as chosen.
        Rectangle {
            id: periods
            objectName: "adminPeriods"
            Layout.columnSpan: top.wide ? 1 : 4
            Layout.preferredWidth: picks.implicitWidth + Theme.rem * 0.25
            Layout.minimumWidth: Layout.preferredWidth
            Layout.maximumWidth: Layout.preferredWidth
            Layout.preferredHeight: picks.implicitHeight + Theme.rem * 0.25
            radius: Theme.rem * 0.5
            color: Theme.surface
            border.width: 1
            border.color: Theme.line
            Row {
                id: picks
                x: Theme.rem * 0.125
                y: Theme.rem * 0.125
                spacing: Theme.rem * 0.125
                Repeater {
                    model: head.admin.periods
                    Button {
                        required property var row
                        elementId: row.id
                        text: row.label
                        size: "small"
                        variant: row.selected ? "default" : "ghost"
                        radius: Theme.rem * 0.375
                        highlighted: row.selected
                        checkable: false
                        Accessible.checkable: true
                        Accessible.checked: row.selected
                        onClicked: head.admin.choosePeriod(row.id)
                    }
                }
            }
        }
    }
    Text {
        objectName: "adminSubtitle"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.rem * 0.875
        color: Theme.muted
        text: head.admin.head.subtitle
    }
}
