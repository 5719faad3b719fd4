import QtQuick
import Morvane.Kit
import Morvane

// Back from the open game type to the games; the label only where the bar has room.
Button {
    required property HeaderModel header
    property bool compact: false
    elementId: "back"
    variant: "ghost"
    size: "small"
    iconName: "chevron-left"
    text: compact ? "" : header.words.games
    tip: header.words.games
    onClicked: header.back()
}
