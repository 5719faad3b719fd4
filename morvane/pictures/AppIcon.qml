import QtQuick
import Morvane.Kit
import Morvane

// The application icon: the kit's product mark.
Picture {
    property real size: 32
    width: size
    height: size
    radius: 0.375 * Theme.rem
    source: ":/qt/qml/Morvane/Kit/art/product-mark.svg"
}
