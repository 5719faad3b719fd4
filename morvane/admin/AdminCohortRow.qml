import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A week of accounts in the cohort table: the week, how many joined, and how many of
// them came back on day 1, 7 and 30.
RowLayout {
    id: cohort
    required property var look
    property bool head: false
    spacing: 0
    Accessible.role: Accessible.Row
    Accessible.name: look.week
    Item {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.minimumWidth: 0
        Layout.topMargin: Theme.rem * 0.25
        Layout.bottomMargin: Theme.rem * 0.25
        implicitHeight: week.implicitHeight
        Text {
            id: week
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: cohort.head ? Theme.rem * 0.75 : Theme.rem * 0.875
            color: cohort.head ? Theme.muted : Theme.ink
            text: cohort.look.week
        }
    }
    Repeater {
        model: cohort.look.cells
        AdminFixedCell {
            required property var modelData
            look: modelData
            muted: cohort.head
            // Heads are the smaller type of the table's head line.
            font.pixelSize: cohort.head ? Theme.rem * 0.75 : Theme.rem * 0.875
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
