import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The game screen: while nothing was ever put on the table, the loading view with the
// load's error and "Try again"; then the headline, the table's tags, the catch-up
// caption, the message line and the hosted table.
Rectangle {
    id: view
    property GameScreenModel screen: null
    color: Theme.page

    Column {
        objectName: "game-loading"
        visible: view.screen !== null && view.screen.loading
        anchors.centerIn: parent
        spacing: Theme.rem * 0.75
        width: Math.min(parent.width - 2 * Theme.rem, Theme.rem * 26)

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.screen ? view.screen.words.loading : ""
            color: Theme.muted
            font.pixelSize: Theme.rem
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "game-error"
            visible: text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.screen ? view.screen.error : ""
            color: Theme.red
            font.pixelSize: Theme.rem * 0.875
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Button {
            elementId: "game-again"
            visible: view.screen !== null && view.screen.error !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.screen ? view.screen.words.tryAgain : ""
            onClicked: view.screen.retry()
        }
    }

    ColumnLayout {
        visible: view.screen !== null && !view.screen.loading
        anchors.fill: parent
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.5

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.rem * 0.5
            Text {
                objectName: "game-headline"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                elide: Text.ElideRight
                text: view.screen ? view.screen.bridge.headline : ""
                color: Theme.ink
                font.pixelSize: Theme.rem * 1.125
                font.weight: 600
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: view.screen ? view.screen.bridge.tags : null
                delegate: Pill {
                    required property var row
                    label: row.text
                    rgb: row.tone === 1 || row.tone === 2 ? 0x2E9E5B : row.tone === 3 ? 0xE0A100 : 0x777777
                }
            }
        }
        Text {
            objectName: "game-caught-up"
            visible: text !== ""
            Layout.fillWidth: true
            text: view.screen ? view.screen.caughtUp : ""
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.875
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "game-message"
            visible: text !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: view.screen ? view.screen.error : ""
            color: Theme.red
            font.pixelSize: Theme.rem * 0.875
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        GameTableHost {
            Layout.fillWidth: true
            Layout.fillHeight: true
            bridge: view.screen ? view.screen.bridge : null
        }
    }
}
