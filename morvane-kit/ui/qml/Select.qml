import QtQuick
import Morvane.Kit

// A button showing the current choice of a Picked, with a chevron that points up
// while its menu is open; the menu lists the options with the current one checked.
Dropdowned {
    id: select
    required property Picked picked
    property string placeholder: ""
    chevron: true
    text: picked.chosenText !== "" ? picked.chosenText : placeholder
    labelItem.objectName: "selectText"
    build: (w) => select.picked.open(w)
}
