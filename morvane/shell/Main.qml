import QtQuick
import QtQuick.Controls
import "../start"
import Morvane.Kit

// The main window. Start-up sets its title, bounds and minimum size; the home shell
// becomes its root view.
ApplicationWindow {
    id: window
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
            anchors.fill: parent
        }
    }
}
