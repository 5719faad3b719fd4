import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The dashboard's card with the notes of versions the player has not seen yet.
Box {
    id: card
    property var view
    visible: view.shown
    implicitHeight: column.implicitHeight + 2 * Theme.rem
    radius: 0.75 * Theme.rem
    color: Theme.surface
    borderWidth: 1
    borderColor: Theme.line

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.rem
        spacing: 0.75 * Theme.rem
        // The title and its button on one row, the button at the title's first line.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.rem
            Text {
                objectName: "whats-new-title"
                Layout.alignment: Qt.AlignTop
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                wrapMode: Text.Wrap
                text: card.view.title
                color: Theme.ink
                font.pixelSize: 1.125 * Theme.rem
                font.weight: 700
            }
            Button {
                Layout.alignment: Qt.AlignTop
                elementId: "whats-new-done"
                variant: "outline"
                text: card.view.doneLabel
                onClicked: card.view.done()
            }
        }
        ReleaseNotes {
            objectName: "whats-new-notes"
            Layout.fillWidth: true
            releases: card.view.releases
        }
    }
}
