import QtQuick

// The root of a GridBoard cell delegate: placed on its cell's outline box (the pitch
// box less the inset), and named after the cell for drop handling and tests. It gets
// the cell's common look data; a delegate declares the game's own roles it reads.
Item {
    required property int column
    required property int row
    required property string name
    required property rect box
    required property rect pitch
    required property color fill
    required property int mark     // a HighlightMark's `lit`
    required property real fade    // the opacity of what the cell holds
    required property bool glow
    required property var tooltip  // a Tip's `look`, undefined when none
    objectName: name
    x: box.x
    y: box.y
    width: box.width
    height: box.height
}
