import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// The scroll bar of the kit's scrolling views: thin, shown while the view moves or the
// pointer is on it.
Basic.ScrollBar {
    id: bar
    policy: Basic.ScrollBar.AsNeeded
    minimumSize: 0.08
    padding: 2
    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: Theme.muted
        opacity: bar.pressed ? 0.8 : bar.hovered ? 0.6 : bar.active ? 0.45 : 0
    }
}
