import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// Every main-window picture is drawn inside this frame. A window the desktop
// decorates (server side, or by Qt's own decorations) gets no second title bar; a
// frameless one draws its own.
Item {
    id: frame
    required property Window window
    default property alias content: area.data
    // Window flags have no change signal; they are set before the window is shown.
    property bool drawsTitleBar: false
    Component.onCompleted: drawsTitleBar = (window.flags & Qt.FramelessWindowHint) !== 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            visible: frame.drawsTitleBar
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? Theme.rem * 2.25 : 0
            color: Theme.surface
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "morvane"
                color: Theme.ink
                font.pixelSize: Theme.rem * 7 / 8
                font.weight: Font.DemiBold
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.line
            }
            DragHandler {
                target: null
                onActiveChanged: if (active) frame.window.startSystemMove()
            }
        }

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // The resize border of a frameless window.
    Rectangle {
        visible: frame.drawsTitleBar
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.line
        border.width: 1
    }
}
