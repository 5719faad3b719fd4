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
    readonly property ScrollHandle handle: ScrollHandle { flickable: area; followsFocus: true }

    clip: true
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: bothAxes ? Flickable.HorizontalAndVerticalFlick : Flickable.VerticalFlick
    contentWidth: bothAxes ? contentItem.childrenRect.width : width
    contentHeight: contentItem.childrenRect.height

    Basic.ScrollBar.vertical: AreaBar { orientation: Qt.Vertical }
    Basic.ScrollBar.horizontal: AreaBar { orientation: Qt.Horizontal; visible: area.bothAxes && size < 1 }
}
