import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One ranked line of a board: rank, face, name (cut with an ellipsis), then the
// board's number columns. The player's own line is on the raised fill.
Rectangle {
    id: line
    required property var row
    property bool scores: false
    implicitHeight: 40
    radius: Theme.rem * 0.375
    color: row.mine ? Theme.well : Theme.surface
    Accessible.role: Accessible.Row
    Accessible.name: row.rank + " " + row.name + " " + row.score

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 0.5 * Theme.rem
        anchors.rightMargin: 0.5 * Theme.rem
        spacing: 0.5 * Theme.rem
        Text {
            textFormat: Text.PlainText
            Layout.preferredWidth: 56 - 0.5 * Theme.rem
            text: line.row.rank
            color: Theme.ink
            font.pixelSize: Theme.rem * 7 / 8
            font.weight: 600
        }
        Face {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            size: 24
            picture: line.row.picture
            name: line.row.name
        }
        Text {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: line.row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.ink
            font.pixelSize: Theme.rem * 7 / 8
            font.weight: line.row.mine ? 700 : 400
        }
        Text {
            textFormat: Text.PlainText
            Layout.preferredWidth: line.scores ? 120 : 110
            horizontalAlignment: Text.AlignRight
            text: line.row.score
            color: Theme.ink
            font.pixelSize: Theme.rem * 7 / 8
            font.weight: 600
        }
        Text {
            textFormat: Text.PlainText
            visible: line.scores
            Layout.preferredWidth: 64
            horizontalAlignment: Text.AlignRight
            text: line.row.games
            color: Theme.ink
            font.pixelSize: Theme.rem * 7 / 8
        }
        Text {
            textFormat: Text.PlainText
            visible: line.scores
            Layout.preferredWidth: 72
            horizontalAlignment: Text.AlignRight
            text: line.row.average
            color: Theme.ink
            font.pixelSize: Theme.rem * 7 / 8
        }
    }
}
