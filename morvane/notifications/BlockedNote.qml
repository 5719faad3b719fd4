import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// Under the "badge" row: why the launcher shows no count, and the way to the system's
// settings. Takes no room while the system allows the count.
Rectangle {
    id: note
    property var view: null
    objectName: "badge-blocked-note"
    visible: view !== null && view.shown
    implicitHeight: visible ? content.implicitHeight + Theme.rem * 1.5 : 0
    radius: Theme.rem * 0.5
    color: Theme.surface
    border.color: Theme.line

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.rem * 0.75
        spacing: Theme.rem
        Text {
            textFormat: Text.PlainText
            text: note.view ? note.view.text : ""
            color: Theme.muted
            wrapMode: Text.Wrap
            font.pixelSize: Theme.rem * 0.875
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
        Button {
            elementId: note.view ? note.view.buttonId : ""
            text: note.view ? note.view.buttonLabel : ""
            size: "small"
            Layout.alignment: Qt.AlignVCenter
            onClicked: if (note.view) note.view.open()
        }
    }
}
