import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A seat's label: its dot and name in one line, or with the extra text on a second
// line, or the winner's with the won badge.
ColumnLayout {
    id: root
    property var look            // a seatLabel; none before the table has a position
    spacing: 0

    // Given less width than its content, the name is cut with an ellipsis; the
    // winner's label keeps its whole width.
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.minimumWidth: (root.look?.shrinks ?? false) ? 0 : implicitWidth
        Layout.maximumWidth: implicitWidth
        spacing: Theme.rem * 0.375
        SeatDot { look: root.look?.dot; Layout.alignment: Qt.AlignVCenter }
        Text {
            textFormat: Text.PlainText  // names come from the server
            objectName: "name"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: root.look?.shrinks ?? false
            Layout.minimumWidth: 0
            text: root.look?.text ?? ""
            // Player names are the server's text: never read as markup.
            font.pixelSize: Theme.rem * 0.875
            font.weight: root.look?.weight ?? Font.Normal
            color: root.look?.colour ?? "transparent"
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        WonBadge { visible: root.look?.won ?? false; Layout.alignment: Qt.AlignVCenter }
    }
    Text {
        textFormat: Text.PlainText  // names come from the server
        objectName: "second"
        visible: root.look?.stacked ?? false
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.maximumWidth: implicitWidth
        text: root.look?.second ?? ""
        font.pixelSize: Theme.rem * 0.75
        color: root.look?.secondColour ?? "transparent"
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
