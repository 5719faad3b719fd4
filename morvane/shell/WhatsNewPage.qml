import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import "../update"

// The app's own release notes in the interface language.
Flickable {
    id: page
    property var shell
    contentHeight: card.height + 4 * Theme.rem
    clip: true

    Card {
        id: card
        width: Math.min(page.width - 4 * Theme.rem, 760)
        height: column.implicitHeight + 2 * Theme.rem
        x: (page.width - width) / 2
        y: 2 * Theme.rem

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.rem
            spacing: Theme.rem
            Button {
                elementId: "whats-new-back"
                iconName: "chevron-left"
                text: page.shell.words.back
                onClicked: page.shell.close_whats_new()
            }
            Text {
                textFormat: Text.PlainText
                text: page.shell.words.whatsNew
                color: Theme.ink
                font.pixelSize: 1.5 * Theme.rem
                font.weight: 700
            }
            ReleaseNotes {
                Layout.fillWidth: true
                releases: page.shell.whatsNew
            }
        }
    }
}
