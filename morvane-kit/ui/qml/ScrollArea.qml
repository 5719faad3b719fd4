import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// A scrolling view of its children: vertical, or both ways with `bothAxes`. The
// `handle` is what view models hold to read and move the scroll. The wheel and the
// touchpad scroll at the platform's speed; a press and drag does not move the view,
// as on the desktop.
Flickable {
    id: area
    property bool bothAxes: false
    readonly property ScrollHandle handle: ScrollHandle { flickable: area }

    clip: true
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: bothAxes ? Flickable.HorizontalAndVerticalFlick : Flickable.VerticalFlick
    contentWidth: bothAxes ? contentItem.childrenRect.width : width
    contentHeight: contentItem.childrenRect.height

    Basic.ScrollBar.vertical: Bar { orientation: Qt.Vertical }
    Basic.ScrollBar.horizontal: Bar { orientation: Qt.Horizontal; visible: area.bothAxes && size < 1 }

    component Bar: Basic.ScrollBar {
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
}
