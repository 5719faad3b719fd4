import QtQuick
import Morvane.Kit

// The shared card container: no padding or layout of its own; callers add both.
Box {
    readonly property var look: Pieces.card(Theme.dark)
    radius: look.radius
    borderWidth: look.borderWidth
    borderColor: look.borderColor
    color: look.color
}
