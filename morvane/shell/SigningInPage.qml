import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// Shown while a kept sign-in is read or used and nobody is signed in yet.
Item {
    id: page
    property var shell

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.rem
        Logo { size: 120; Layout.alignment: Qt.AlignHCenter; implicitWidth: 120; implicitHeight: 120 }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: page.shell.words.signingIn
            color: Theme.ink
            font.pixelSize: 1.125 * Theme.rem
        }
        Button {
            elementId: "ask-again"
            Layout.alignment: Qt.AlignHCenter
            visible: page.shell.askAgain
            text: page.shell.words.reload
            onClicked: page.shell.reload_players()
        }
    }
}
