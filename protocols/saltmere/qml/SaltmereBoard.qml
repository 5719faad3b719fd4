import QtQuick
import Morvane.Kit
import Morvane.Games.Saltmere

// The Saltmere table: the felt in the board design's colours and every thing that can
// be picked, each a tab stop. What is shown and what a click means comes from the table.
Item {
    id: board
    property SaltmereTable table: null
    implicitWidth: table && table.shown ? table.tableWidth : 0
    implicitHeight: table && table.shown ? table.tableHeight : 0
    width: implicitWidth
    height: implicitHeight
    visible: table !== null && table.shown

    Box {
        objectName: "felt"
        anchors.fill: parent
        radius: Theme.rem * 0.75
        gradient: true
        gradientAngle: 160
        gradientStart: board.table ? board.table.gradientStart : "transparent"
        gradientEnd: board.table ? board.table.gradientEnd : "transparent"
        borderColor: board.table ? board.table.borderColour : "transparent"
        borderWidth: 1
    }

    Flow {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6
        Repeater {
            model: board.table ? board.table.things : null
            delegate: Reach {
                required property string key
                required property var row
                objectName: key
                label: row.label
                width: name.implicitWidth + 16
                height: 26
                opacity: row.opacity
                onActivated: if (board.table) board.table.press(key)
                Box {
                    anchors.fill: parent
                    radius: 4
                    color: "#f7f1e3"
                    borderColor: row.border
                    borderWidth: 2
                }
                Text {
                    id: name
                    anchors.centerIn: parent
                    text: row.label
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: "#1c2530"
                }
            }
        }
    }

    GlideFrames { target: board.table }
}
