import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The lines of a table of fixed columns: as wide as its place, or as `least` asks and
// then scrolled sideways. Its height is its lines', whatever the width: a height that
// follows the width stalls the layouts around it.
ScrollArea {
    id: across
    property real least: 0
    property real spacing: 0
    default property alias lines: body.data
    readonly property bool scrolled: least > width + 0.5
    bothAxes: true
    contentWidth: body.width
    contentHeight: body.implicitHeight
    implicitHeight: body.implicitHeight
    ColumnLayout {
        id: body
        width: across.scrolled ? across.least : across.width
        spacing: across.spacing
    }
}
