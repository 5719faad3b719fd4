import QtQuick
import Morvane.Kit
import Morvane

// The product's name as a picture.
Picture {
    width: Marks.wordmarkWidth(height)
    height: 30
    radius: 0.375 * Theme.rem
    source: ":/qt/qml/Morvane/assets/pictures/wordmark.svg"
}
