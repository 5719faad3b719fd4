import QtQuick
import Morvane.Kit

// A player who is online right now.
Rectangle {
    width: 9
    height: 9
    radius: 9999
    color: Theme.green
    border.width: 1
    border.color: Theme.surface
}
