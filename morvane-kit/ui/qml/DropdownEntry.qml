import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// One heading, separator or row of an open menu. Heights are the fixed ones the
// panel's height limit counts.
Item {
    id: entry
    required property int index
    required property var row
    // Null for a moment when the menu's model goes before its rows do.
    required property Dropdown vm
    readonly property bool isRow: row.kind === "row"
    readonly property bool lit: isRow && vm !== null && vm.highlighted === index && !row.disabled
    implicitHeight: row.kind === "heading" ? 28 : row.kind === "separator" ? 9 : (row.detail !== "" ? 52 : 44)
    height: implicitHeight
    objectName: "dropdown-row" + index
    // A screen reader hears the row the keys light: it takes the focus, unless a search
    // field keeps it for typing. The keys still reach the panel around it.
    onLitChanged: if (lit && !vm.hasSearch) face.forceActiveFocus()
    Component.onCompleted: if (lit && !vm.hasSearch) Qt.callLater(() => { if (entry.lit) face.forceActiveFocus() })

    Rectangle {
        visible: entry.row.kind === "separator"
        x: -4
        width: parent.width + 8
        height: 1
        y: 4
        color: Theme.line
    }

    RowLayout {
        visible: entry.row.kind === "heading"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Text {
            textFormat: Text.PlainText
            text: entry.row.label ?? ""
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.75
            font.weight: 600
            Layout.fillWidth: true
        }
        Text {
            textFormat: Text.PlainText
            visible: entry.row.kind === "heading" && entry.row.link !== ""
            objectName: "dropdown-heading-link" + entry.index
            text: entry.row.link ?? ""
            color: Theme.amber
            font.pixelSize: Theme.rem * 0.75
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: entry.vm?.followLink(entry.index)
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: entry.vm?.followLink(entry.index) }
        }
    }

    Rectangle {
        id: face
        visible: entry.isRow
        anchors.fill: parent
        radius: 8
        color: entry.lit ? Theme.well : "transparent"
        // The menu's keys move the highlight; a screen reader presses the row itself.
        enabled: entry.isRow && !entry.row.disabled
        Accessible.role: Accessible.MenuItem
        Accessible.name: entry.row.label ?? ""
        Accessible.description: entry.row.detail ?? ""
        // Only the chosen row of a menu says so.
        Accessible.checkable: entry.isRow && entry.row.checked === true
        Accessible.checked: entry.isRow && entry.row.checked === true
        Accessible.focused: entry.lit
        Accessible.ignored: !entry.isRow
        Accessible.onPressAction: entry.vm?.choose(entry.index)

        HoverHandler {
            enabled: entry.isRow && !entry.row.disabled
            cursorShape: Qt.PointingHandCursor
            onHoveredChanged: if (hovered) entry.vm?.hover(entry.index)
            onPointChanged: if (hovered) entry.vm?.hover(entry.index)
        }
        TapHandler {
            enabled: entry.isRow && !entry.row.disabled
            onTapped: entry.vm?.choose(entry.index)
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12
            Item {
                visible: entry.vm?.hasLeading ?? false
                Layout.preferredWidth: 40
                Layout.minimumWidth: 40
                Layout.maximumWidth: 40
                Layout.fillHeight: true
                opacity: entry.row.disabled ? 0.5 : 1
                Icon {
                    anchors.centerIn: parent
                    visible: (entry.row.leadingIcon ?? "") !== ""
                    name: entry.row.leadingIcon ?? ""
                    color: entry.row.leadingColour ?? Theme.muted
                    width: entry.row.leadingSize ?? 16
                    height: width
                }
                Image {
                    anchors.centerIn: parent
                    visible: (entry.row.leadingPicture ?? "") !== ""
                    source: entry.row.leadingPicture ?? ""
                    width: entry.row.leadingSize ?? 16
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    Accessible.ignored: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.minimumWidth: 0
                spacing: 2
                RowLayout {
                    spacing: 6
                    Layout.minimumWidth: 0
                    Layout.fillWidth: true
                    Text {
                        text: entry.row.label ?? ""
                        // Rows name players; a name is never markup.
                        textFormat: Text.PlainText
                        color: entry.row.textColour ?? Theme.ink
                        font.pixelSize: Theme.rem * 0.875
                        elide: Text.ElideRight
                        Layout.minimumWidth: 0
                        Layout.fillWidth: entry.row.badge === ""
                    }
                    Rectangle {
                        visible: (entry.row.badge ?? "") !== ""
                        implicitWidth: badge.implicitWidth + Theme.rem * 0.5
                        implicitHeight: badge.implicitHeight + 2
                        radius: Theme.rem * 0.25
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.line
                        Text {
                            id: badge
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: entry.row.badge ?? ""
                            color: Theme.muted
                            font.pixelSize: Theme.rem * 0.75
                        }
                    }
                    Item { Layout.fillWidth: entry.row.badge !== "" }
                }
                Text {
                    textFormat: Text.PlainText
                    visible: (entry.row.detail ?? "") !== ""
                    text: entry.row.detail ?? ""
                    color: Theme.muted
                    font.pixelSize: Theme.rem * 0.75
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                }
            }
            Icon {
                visible: entry.isRow && (entry.row.submenu || entry.row.checked)
                name: entry.row.submenu ? "chevron-right" : "check"
                color: entry.row.submenu ? Theme.muted : Theme.amber
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Text {
                textFormat: Text.PlainText
                visible: entry.isRow && !entry.row.submenu && !entry.row.checked && (entry.row.hint ?? "") !== ""
                text: entry.row.hint ?? ""
                color: Theme.muted
                font.pixelSize: Theme.rem * 0.75
            }
        }
    }
}
