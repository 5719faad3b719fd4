import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Basic
import QtQuick.Templates as T
import Morvane.Kit

// A modal question over the window: a title, a text or a body of the caller's own,
// and one to three buttons given as { key, label, variant, cancel }. A press on a
// button, or Escape for the cancelling one, reports chosen(key) and closes. Without
// a button marked `cancel`, a lone button cancels, and otherwise Escape does nothing.
// Tab stays inside while open; the focus goes back where it was once closed.
Basic.Popup {
    id: dialog
    property string title: ""
    property string text: ""
    property var buttons: []
    property string elementId: ""
    default property alias body: holder.data
    signal chosen(string key)

    readonly property int cancelIndex: {
        for (let i = 0; i < buttons.length; ++i)
            if (buttons[i].cancel) return i
        return buttons.length === 1 ? 0 : -1
    }
    property Item restoreTo: null

    function choose(index) {
        if (index < 0 || index >= buttons.length) return
        const key = buttons[index].key
        close()
        chosen(key)
    }

    objectName: elementId
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Basic.Popup.NoAutoClose
    margins: Theme.rem
    padding: Theme.rem * 1.5
    width: Math.min(Theme.rem * 28, parent ? parent.width - 2 * Theme.rem : Theme.rem * 28)

    T.Overlay.modal: Rectangle { color: Theme.backdrop }
    background: Item {
        // The shadow needs room around the box.
        Box {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 32
            radius: 12
            color: Theme.surface
            borderColor: Theme.line
            borderWidth: 1
            shadows: "large"
        }
    }

    readonly property Item focused: parent ? parent.Window.activeFocusItem : null
    onAboutToShow: restoreTo = focused
    onOpened: {
        const start = cancelIndex >= 0 ? cancelIndex : 0
        if (!content.hasFocusInside() && row.count > start) row.itemAt(start).forceActiveFocus(Qt.TabFocusReason)
    }
    onClosed: {
        if (restoreTo) restoreTo.forceActiveFocus()
        restoreTo = null
    }

    contentItem: ColumnLayout {
        id: content
        spacing: Theme.rem
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title
        function hasFocusInside() {
            return dialog.focused !== null && content.holds(dialog.focused)
        }
        function holds(item) {
            for (let p = item; p; p = p.parent) if (p === content) return true
            return false
        }
        Keys.onEscapePressed: (e) => {
            e.accepted = true
            dialog.choose(dialog.cancelIndex)
        }
        Text {
            objectName: "dialogTitle"
            text: dialog.title
            // Titles carry players' names.
            textFormat: Text.PlainText
            visible: text !== ""
            color: Theme.ink
            font.pixelSize: Theme.rem * 1.125
            font.weight: 700
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            textFormat: Text.PlainText
            objectName: "dialogText"
            text: dialog.text
            visible: text !== ""
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.875
            wrapMode: Text.Wrap
            lineHeight: 1.2
            Layout.fillWidth: true
        }
        Item {
            id: holder
            visible: children.length > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.rem * 0.5
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.rem * 0.5
            Repeater {
                id: row
                model: dialog.buttons.length
                delegate: Button {
                    required property int index
                    readonly property var choice: dialog.buttons[index] ?? ({})
                    elementId: choice.key ?? ""
                    text: choice.label ?? ""
                    variant: choice.variant ?? "default"
                    onClicked: dialog.choose(index)
                }
            }
        }
    }
}
