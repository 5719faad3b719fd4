import QtQuick
import Morvane.Kit

// A chip of the filter row: a dropdown trigger that takes the attention colour while
// its filter is set.
Dropdowned {
    id: chip
    property bool active: false
    chevron: true
    padding: 4
    leftPadding: 10
    rightPadding: 8
    font.pixelSize: Theme.rem * 0.8125
    // The label spreads to the chevron, so the chip is as wide as its label asks.
    implicitWidth: Math.min(220, labelItem.implicitWidth + 16 + Theme.rem * 0.5 + leftPadding + rightPadding)
    labelItem.color: active ? Theme.amber : Theme.muted
    // The friend chip shows a player's name.
    labelItem.textFormat: Text.PlainText
    background: Box {
        color: chip.down || chip.menuOpen ? Theme.well : Theme.surface
        borderColor: chip.active ? Theme.amber : Theme.line
        borderWidth: 1
        radius: 8
    }
}
