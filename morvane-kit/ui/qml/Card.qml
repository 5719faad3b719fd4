import QtQuick
import Morvane.Kit

// The shared card container: no padding or layout of its own; callers add both. A
// card given a `label` is a named group on the accessibility bus.
Box {
    property string label: ""
    Accessible.role: Accessible.Grouping
    Accessible.name: label
    Accessible.ignored: label === ""
    readonly property var look: Pieces.card(Theme.dark)
    radius: look.radius
    borderWidth: look.borderWidth
    borderColor: look.borderColor
    color: look.color
}
