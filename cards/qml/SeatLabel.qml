import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A seat's label: its dot and name in one line, or with the extra text on a second
// line, or the winner's with the won badge.
ColumnLayout {
    id: root
    property var look            // a seatLabel
    // Until the table hands one over (a seat not yet drawn), an empty label.
    readonly property var shown: look ? look : ({shrinks: true, dot: null, text: "", weight: 400, colour: "transparent",
                                                 won: false, stacked: false, second: "", secondColour: "transparent"})
    spacing: 0

    // Given less width than its content, the name is cut with an ellipsis; the
    // winner's label keeps its whole width.
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.minimumWidth: root.shown.shrinks ? 0 : implicitWidth
        Layout.maximumWidth: implicitWidth
        spacing: Theme.rem * 0.375
        SeatDot { look: root.shown.dot; Layout.alignment: Qt.AlignVCenter }
        Text {
            textFormat: Text.PlainText  // names come from the server
            objectName: "name"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: root.shown.shrinks
            Layout.minimumWidth: 0
            text: root.shown.text
            // Player names are the server's text: never read as markup.
            font.pixelSize: Theme.rem * 0.875
            font.weight: root.shown.weight
            color: root.shown.colour
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        WonBadge { visible: root.shown.won; Layout.alignment: Qt.AlignVCenter }
    }
    Text {
        textFormat: Text.PlainText  // names come from the server
        objectName: "second"
        visible: root.shown.stacked
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.maximumWidth: implicitWidth
        text: root.shown.second
        font.pixelSize: Theme.rem * 0.75
        color: root.shown.secondColour
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
