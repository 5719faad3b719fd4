import QtQuick

// The root of a GridBoard cell delegate: placed on its cell's outline box (the pitch
// box less the inset), and named after the cell for drop handling and tests.
Item {
    required property int column
    required property int row
    required property string name
    required property rect box
    required property rect pitch
    objectName: name
    x: box.x
    y: box.y
    width: box.width
    height: box.height
}
