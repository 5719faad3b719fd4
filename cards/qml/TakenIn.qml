import QtQuick
import Morvane.Cards

// A taken trick in rows of small cards under its line of text, at the right end.
TakenUnder {
    id: root
    property var look            // a takenIn
    text: root.look.text
    textColour: root.look.colour

    Item {
        implicitWidth: root.look.width
        implicitHeight: root.look.height
        Repeater {
            model: root.look.cards
            Shown { x: modelData.x; y: modelData.y; placed: modelData }
        }
    }
}
