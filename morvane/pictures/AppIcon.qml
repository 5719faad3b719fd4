import QtQuick
import Morvane.Kit
import Morvane

Picture {
    property real size: 32
    width: size
    height: size
    radius: 0.375 * Theme.rem
    source: ":/qt/qml/Morvane/assets/app/morvane.svg"
}
