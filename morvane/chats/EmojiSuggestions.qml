import QtQuick
import Morvane.Kit

// The emoji suggestions that open upwards from a composer while a short code is typed.
// The composer places it: left 0.75 rem in, its bottom 0.25 rem above the field.
Item {
    id: popup
    required property var model
    objectName: "chat-suggestions"
    visible: model.suggesting
    readonly property real pad: Theme.rem * 0.25
    readonly property real widest: {
        let w = 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row) w = Math.max(w, row.wanted)
        }
        return w
    }
    width: Math.max(200, Math.min(340, widest))
    height: column.implicitHeight + 2 * pad
    Accessible.role: Accessible.List
    Accessible.name: popup.model.suggestionsName

    Box {
        anchors.fill: parent
        anchors.margins: -margin
        margin: 16
        color: Theme.surface
        borderColor: Theme.line
        borderWidth: 1
        radius: Theme.rem * 0.75
        shadows: "medium"
    }

    Column {
        id: column
        x: 0
        y: popup.pad
        width: popup.width
        Repeater {
            id: rows
            model: popup.model.suggestions
            delegate: Reach {
                id: entry
                required property int index
                required property var row
                readonly property real gap: Theme.rem * 0.75
                readonly property real wanted: gap + 40 + gap + label.implicitWidth + gap
                objectName: "chat-suggestion-" + entry.row.code
                width: column.width
                height: 44
                role: Accessible.ListItem
                label: entry.row.label
                checkable: true
                checked: entry.row.highlighted
                // Chosen on the press, so the field never loses the focus.
                taps: false
                onActivated: popup.model.choose(entry.index)

                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: popup.pad
                    anchors.rightMargin: popup.pad
                    radius: Theme.rem * 0.5
                    color: entry.row.highlighted ? Theme.well : "transparent"
                }
                Item {
                    id: box
                    x: entry.gap
                    width: 40
                    height: parent.height
                    EmojiText {
                        anchors.centerIn: parent
                        text: entry.row.glyph
                        font.pixelSize: Theme.rem * 1.25
                    }
                }
                Text {
                    id: label
                    anchors.left: box.right
                    anchors.leftMargin: entry.gap
                    anchors.right: parent.right
                    anchors.rightMargin: entry.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.row.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.rem * 0.875
                    color: Theme.ink
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                    onHoveredChanged: if (hovered) popup.model.hover(entry.index)
                }
                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onPressedChanged: if (pressed) popup.model.choose(entry.index)
                }
            }
        }
    }
}
