import QtQuick
import Morvane
import Morvane.Kit
import "../pictures"

// The heading row of the pages about one game type: the caller's leading control (a
// back button), the type's logo and its name as the player calls it.
Row {
    id: heading
    property var shell
    property string gameType
    property var picture: null
    default property alias leading: lead.data
    spacing: Theme.rem * 0.75
    height: 40

    Item {
        id: lead
        width: childrenRect.width
        height: parent.height
    }
    GameLogo {
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        picture: heading.picture
        seed: heading.gameType
        label: name.text
    }
    Text {
        id: name
        objectName: "type-heading-name"
        anchors.verticalCenter: parent.verticalCenter
        text: heading.shell ? heading.shell.type_title(heading.gameType) : heading.gameType
        textFormat: Text.PlainText
        color: Theme.ink
        font.pixelSize: Theme.rem * 1.5
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
