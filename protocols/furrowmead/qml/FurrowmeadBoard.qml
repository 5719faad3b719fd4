import QtQuick
import Morvane.Kit
import Morvane.Games.Furrowmead

// The Furrowmead table: the frame in the board design's colours round the board.
// Everything shown comes from the table.
Item {
    id: board
    property FurrowmeadTable table: null
    implicitWidth: table && table.shown ? table.boardWidth + 22 : 0
    implicitHeight: table && table.shown ? table.boardHeight + 22 : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    // The frame: 10 px of gradient and a 1 px edge round the board.
    Box {
        objectName: "frame"
        anchors.fill: parent
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: board.table ? board.table.frameTop : "transparent"
        gradientEnd: board.table ? board.table.frameBottom : "transparent"
        borderColor: board.table ? board.table.frameEdge : "transparent"
        borderWidth: 1
    }

    Rectangle {
        objectName: "board"
        x: 11; y: 11
        width: board.table ? board.table.boardWidth : 0
        height: board.table ? board.table.boardHeight : 0
        radius: Theme.rem * 0.5
        color: board.table ? board.table.boardColour : "transparent"
    }
}
