import QtQuick

// Steps a table's animation once per shown frame while it asks for frames, and stops
// when it has come to rest. The table reads its own clock in frame(), so what is drawn
// stays on the table's timeline rather than on the frame timer's.
FrameAnimation {
    // A view model with an `animating` property and a `frame()` method.
    property QtObject target: null
    running: target !== null && target.animating
    onTriggered: target.frame()
}
