import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The new-game form's search for another player: the name input, "No Player found"
// when a finished search found nobody, and one row per player found with its Seat
// button.
ColumnLayout {
    id: panel
    required property FindPlayer finder
    spacing: 0.5 * Theme.rem

    TextInput {
        id: field
        elementId: "find-player"
        size: "small"
        placeholder: panel.finder.placeholder
        Layout.fillWidth: true
        Component.onCompleted: text = panel.finder.text
        // Enter does nothing here: only changes of the text search.
        onTextEdited: panel.finder.edited(text)
    }
    Connections {
        target: panel.finder
        function onTextSet() { if (field.text !== panel.finder.text) field.text = panel.finder.text }
    }
    Text {
        objectName: "find-player-none"
        visible: text !== ""
        text: panel.finder.noPlayerText
        textFormat: Text.PlainText
        color: Theme.muted
        font.pixelSize: 0.875 * Theme.rem
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }
    Repeater {
        model: panel.finder.rows
        delegate: RowLayout {
            id: found
            required property string key
            required property var row
            objectName: "found-" + row.playerId
            Layout.fillWidth: true
            spacing: 0.5 * Theme.rem
            Face {
                size: 24
                name: found.row.name
                picture: panel.finder.pictureOf(found.row.playerId, panel.finder.drawn)
                Layout.alignment: Qt.AlignVCenter
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.minimumWidth: 0
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: found.row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                }
                Text {
                    visible: text !== ""
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: found.row.plays
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.muted
                    font.pixelSize: 0.75 * Theme.rem
                }
            }
            Button {
                elementId: found.row.elementId
                size: "small"
                variant: "outline"
                text: panel.finder.seatText
                Accessible.name: panel.finder.seatText + " " + found.row.name
                onClicked: panel.finder.seatClicked(found.key)
            }
        }
    }
}
