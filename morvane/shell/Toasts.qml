import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The window's toasts, stacked in the top right corner, 16 px from the edges. The
// shell decides which are shown; this only lays them out and forwards the clicks.
Item {
    id: area
    property var shell

    Column {
        objectName: "toasts"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: area.shell ? area.shell.toastWidth : 0
        spacing: 8

        Repeater {
            model: area.shell ? area.shell.toasts : null
            delegate: Card {
                id: toast
                required property string key
                required property var row
                readonly property color mark: row.kind === "error" ? Theme.red
                                            : row.kind === "warning" ? Theme.amber : Theme.blue
                objectName: "toast-" + key
                width: parent ? parent.width : 0
                visible: width > 0
                implicitHeight: content.implicitHeight + 1.5 * Theme.rem
                Accessible.role: Accessible.AlertMessage
                Accessible.name: row.title !== "" ? row.title + ": " + row.text : row.text
                Accessible.ignored: false

                Rectangle {
                    width: 4
                    radius: 2
                    color: toast.mark
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.margins: 0.5 * Theme.rem
                }
                RowLayout {
                    id: content
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: 1.25 * Theme.rem
                    anchors.rightMargin: 0.5 * Theme.rem
                    anchors.topMargin: 0.75 * Theme.rem
                    spacing: 0.5 * Theme.rem
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 0.25 * Theme.rem
                        Text {
                            Layout.fillWidth: true
                            visible: toast.row.title !== ""
                            text: toast.row.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                            font.weight: 700
                        }
                        Text {
                            Layout.fillWidth: true
                            text: toast.row.text
                            // Texts may carry names and server messages: never rich text.
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                        }
                        Button {
                            visible: toast.row.actionId !== ""
                            elementId: toast.row.actionId
                            text: toast.row.actionLabel
                            size: "small"
                            variant: "outline"
                            Layout.topMargin: 0.25 * Theme.rem
                            onClicked: area.shell.toast_action(toast.key)
                        }
                    }
                    Button {
                        Layout.alignment: Qt.AlignTop
                        text: "\u2715"
                        tip: area.shell.words.closeToast
                        Accessible.name: tip
                        size: "small"
                        variant: "ghost"
                        onClicked: area.shell.dismiss_toast(toast.key)
                    }
                }
            }
        }
    }
}
