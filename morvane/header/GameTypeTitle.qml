import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../pictures"

// The open game type's logo and name; the name gives way first when the bar is short.
RowLayout {
    id: title
    objectName: "open-game-type"
    required property HeaderModel header
    spacing: Theme.rem * 0.5
    GameLogo {
        size: 28
        picture: title.header.gameTypeLogo
        seed: title.header.gameTypeKey
        label: title.header.gameTypeName
    }
    Text {
        text: title.header.gameTypeName
        textFormat: Text.PlainText
        color: Theme.ink
        font.pixelSize: Theme.rem
        font.weight: 600
        elide: Text.ElideRight
        maximumLineCount: 1
        Layout.fillWidth: true
        Layout.minimumWidth: 0
    }
}
