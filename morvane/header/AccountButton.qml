import QtQuick
import Morvane.Kit
import Morvane
import "../pictures"

// The account menu's trigger: the player's face and name (the face alone in a narrow
// bar); the menu is built afresh at each opening.
Dropdowned {
    id: account
    objectName: "account"
    required property HeaderModel header
    property bool compact: false
    anchor: 1
    text: header.accountName
    build: (w) => account.header.accountMenu(w)
    focusPolicy: Qt.TabFocus
    topPadding: 4
    bottomPadding: 4
    leftPadding: 6
    contentItem: Row {
        spacing: Theme.rem * 0.5
        Face {
            anchors.verticalCenter: parent.verticalCenter
            size: 28
            name: account.header.accountName
            picture: account.header.accountPicture
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !account.compact
            text: account.header.accountName
            textFormat: Text.PlainText
            color: Theme.ink
            font: account.font
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 160)
        }
    }
}
