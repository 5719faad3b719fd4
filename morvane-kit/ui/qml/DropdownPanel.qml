import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvane.Kit

// The open menu's panel: an optional search bar over the scrolling list. Every
// behaviour is the view model's; this lays it out and forwards input.
FocusScope {
    id: panel
    // Null for a moment when the menu's model goes before the panel does.
    required property Dropdown vm
    property real viewportHeight: Window.height > 0 ? Window.height : 600
    readonly property real limit: vm ? vm.heightLimit(viewportHeight) : 0
    readonly property alias searchField: field

    // The rows span the panel, so the panel's width is the menu's least width; read
    // from the rows it would be read from itself, a loop as the panel goes.
    implicitWidth: vm ? vm.minWidth : 0
    implicitHeight: Math.min(limit, (vm?.hasSearch ? 41 : 0) + list.contentHeight + 8)
    width: implicitWidth
    height: implicitHeight
    Accessible.role: Accessible.PopupMenu

    Component.onCompleted: {
        if (!vm) return
        if (vm.hasSearch) field.forceActiveFocus()
        else panel.forceActiveFocus()
        // The first highlight was set before this view existed.
        if (vm.highlighted >= 0) Qt.callLater(() => list.positionViewAtIndex(vm.highlighted, ListView.Contain))
    }

    // Capture phase: the menu sees keys before the search field does.
    Keys.priority: Keys.BeforeItem
    Keys.onPressed: (e) => { if (vm && vm.keyPressed(e.key, e.modifiers, e.text)) e.accepted = true }

    Connections {
        target: panel.vm
        function onSearchCleared() { field.text = "" }
        function onScrollTo(index) { list.positionViewAtIndex(index, ListView.Contain) }
    }

    Box {
        anchors.fill: parent
        anchors.margins: -margin
        margin: 16
        color: Theme.surface
        borderColor: Theme.line
        borderWidth: 1
        radius: 12
        shadows: "medium"
    }
    // Pointer events over the panel stay with it.
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; Accessible.ignored: true }

    Item {
        id: bar
        visible: panel.vm?.hasSearch ?? false
        width: parent.width
        height: visible ? 41 : 0
        Icon {
            id: glass
            name: "search"
            color: Theme.muted
            width: 16; height: 16
            x: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        TextField {
            id: field
            objectName: "searchField"
            anchors.left: glass.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: panel.vm?.placeholder ?? ""
            Accessible.name: panel.vm?.placeholder ?? ""
            Accessible.searchEdit: true
            placeholderTextColor: Theme.muted
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.875
            background: null
            Keys.priority: Keys.BeforeItem
            Keys.onPressed: (e) => { if (panel.vm && panel.vm.keyPressed(e.key, e.modifiers, e.text)) e.accepted = true }
            onTextEdited: if (panel.vm) panel.vm.searchEdited(text)
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
    }

    // The list spans the panel's full width and its entries keep 4 px off either
    // side, so that a separator can reach across that padding to the border.
    ListView {
        id: list
        objectName: "dropdownRows"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The view model moves the highlight: the keys go on to the panel, also from a
        // lit row that holds the focus.
        keyNavigationEnabled: false
        model: panel.vm?.rows ?? null
        header: Item {
            x: 4
            width: list.width - 8
            height: panel.vm?.noMatch ? 44 : 0
            visible: panel.vm?.noMatch ?? false
            Text {
                textFormat: Text.PlainText
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: panel.vm?.noMatchText ?? ""
                color: Theme.muted
                font.pixelSize: Theme.rem * 0.875
            }
        }
        delegate: DropdownEntry {
            x: 4
            width: list.width - 8
            vm: panel.vm
        }
    }
}
