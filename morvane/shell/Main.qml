import QtQuick
import QtQuick.Controls.Basic
import "../start"
import Morvane.Kit

// The main window. Start-up sets its title, bounds and minimum size, and gives it the
// home shell, which fills its root.
ApplicationWindow {
    id: window
    property var shell: null
    width: 1120
    height: 860
    minimumWidth: 672
    minimumHeight: 480
    visible: true
    title: "morvane"
    color: Theme.page

    WindowFrame {
        anchors.fill: parent
        window: window
        Item {
            id: root
            objectName: "root"
            anchors.fill: parent
            Loader {
                anchors.fill: parent
                active: window.shell !== null
                sourceComponent: ShellView { shell: window.shell }
            }
        }
    }
}
