import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Morvane.Kit

// A button that opens a menu built afresh at each opening by `build(triggerWidth)`.
// With `chevron` the label spreads to the far end, where a chevron points down while
// the menu is closed and up while it is open; without it the label stays as given.
Basic.Button {
    id: trigger
    property var build: null
    property bool chevron: false
    // 0: the menu hangs below with left edges aligned; 1: right edges aligned.
    property int anchor: 0
    readonly property bool menuOpen: pop.opened
    property alias labelItem: label
    padding: 8
    leftPadding: 12
    rightPadding: 12
    font.pixelSize: Theme.rem * 0.875
    contentItem: RowLayout {
        spacing: trigger.chevron ? Theme.rem * 0.5 : 0
        Text {
            id: label
            textFormat: Text.PlainText
            objectName: "dropdownText"
            text: trigger.text
            color: Theme.ink
            font: trigger.font
            elide: Text.ElideRight
            horizontalAlignment: trigger.chevron ? Text.AlignLeft : Text.AlignHCenter
            Layout.fillWidth: true
            Layout.preferredWidth: trigger.chevron ? 0 : implicitWidth
            Layout.minimumWidth: 0
        }
        Icon {
            objectName: "dropdownChevron"
            visible: trigger.chevron
            name: trigger.menuOpen ? "chevron-up" : "chevron-down"
            color: Theme.muted
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
        }
    }
    background: Box {
        color: trigger.down || trigger.menuOpen ? Theme.well : Theme.surface
        borderColor: Theme.line
        borderWidth: 1
        radius: 8
    }
    // Above whatever background a caller gives; shown for keyboard focus only, as a
    // press opens the menu anyway.
    Rectangle {
        objectName: "focusRing"
        visible: trigger.visualFocus
        anchors.fill: parent
        anchors.margins: -3
        radius: 11
        color: "transparent"
        border.width: 2
        border.color: Theme.blue
        z: 100
    }
    onClicked: pop.opened ? pop.close() : pop.open()
    // Qt 6.4 lets QML set no expanded state; the open menu shows on the bus itself.
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: text
    Accessible.onPressAction: trigger.clicked()
    DropdownPopup {
        id: pop
        trigger: trigger
        anchor: trigger.anchor
        build: trigger.build
    }
}
