import QtQuick
import Morvane
import Morvane.Kit

// The header's side-panel switcher: the chat item (with its unread badge) and the rules
// item, as the screen lists them. A compact header leaves the labels out. A click
// switches the page and gives the keyboard back to the screen.
Row {
    id: switcher
    property GameScreenModel screen: null
    property bool compact: false
    spacing: 0.5 * Theme.rem
    // As wide as it is with its labels shown, for a bar that weighs leaving them out.
    readonly property real wordsWidth: {
        let sum = 0
        let items = 0
        for (let i = 0; i < children.length; ++i)
            if (children[i].visible && children[i].wordsWidth !== undefined) { sum += children[i].wordsWidth; ++items }
        return sum + Math.max(0, items - 1) * spacing
    }

    Repeater {
        model: switcher.screen ? switcher.screen.panelList : null
        delegate: Reach {
            id: item
            required property var row
            readonly property var modelData: row
            readonly property bool selected: modelData.selected
            readonly property bool hot: pointer.hovered
            objectName: modelData.id
            key: "reach-" + modelData.id
            label: modelData.label
            checkable: true
            checked: selected
            implicitHeight: 34
            implicitWidth: content.implicitWidth + 2 * (switcher.compact ? 8 : 12)
            readonly property real wordsWidth: 16 + content.spacing + word.implicitWidth + 2 * 12
            width: implicitWidth
            height: implicitHeight
            onActivated: switcher.screen.panel_item(modelData.page)

            HoverHandler { id: pointer; cursorShape: Qt.PointingHandCursor }
            Rectangle {
                anchors.fill: parent
                radius: 0.375 * Theme.rem
                border.width: 1
                border.color: item.selected ? Theme.amber : Theme.line
                color: item.selected ? Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.18)
                                     : item.hot ? Theme.well : Theme.surface
            }
            Row {
                id: content
                anchors.centerIn: parent
                spacing: 0.5 * Theme.rem
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    name: item.modelData.icon
                    color: item.selected ? Theme.amber : Theme.ink
                }
                Text {
                    id: word
                    textFormat: Text.PlainText
                    visible: !switcher.compact
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.modelData.label
                    color: item.selected ? Theme.amber : Theme.ink
                    font.pixelSize: 0.875 * Theme.rem
                    Accessible.ignored: true
                }
            }
            // Unread messages, while the chat is not the page shown.
            Rectangle {
                objectName: "chat-badge"
                visible: item.modelData.badge !== undefined && item.modelData.badge !== ""
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: -6
                anchors.rightMargin: -6
                width: Math.max(16, count.implicitWidth + 0.5 * Theme.rem)
                height: 16
                radius: 8
                color: Theme.blue
                Text {
                    id: count
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: item.modelData.badge !== undefined ? item.modelData.badge : ""
                    color: Theme.page
                    font.pixelSize: 0.75 * Theme.rem
                    font.weight: 700
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
