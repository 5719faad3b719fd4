import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvane.Kit

// A button showing the current choice of a Picked, with a chevron that points up
// while its menu is open; the menu lists the options with the current one checked.
Button {
    id: select
    required property Picked picked
    property string placeholder: ""
    readonly property bool menuOpen: pop.opened
    padding: 8
    leftPadding: 12
    rightPadding: 12
    font.pixelSize: Theme.rem * 0.875
    contentItem: RowLayout {
        spacing: Theme.rem * 0.5
        Text {
            objectName: "selectText"
            text: select.picked.chosenText !== "" ? select.picked.chosenText : select.placeholder
            color: Theme.ink
            font: select.font
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
        }
        Icon {
            name: select.menuOpen ? "chevron-up" : "chevron-down"
            color: Theme.muted
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
        }
    }
    background: Box {
        color: select.down || select.menuOpen ? Theme.well : Theme.surface
        borderColor: Theme.line
        borderWidth: 1
        radius: 8
    }
    onClicked: pop.opened ? pop.close() : pop.open()
    DropdownPopup {
        id: pop
        trigger: select
        build: (w) => select.picked.open(w)
    }
}
