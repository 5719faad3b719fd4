import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvane.Kit

// One settings row: its caption and the control of its kind, or a section heading. A
// control only reports its use; the shown value always comes back from the store, so
// no control keeps a value of its own.
Item {
    id: entry
    required property SettingsRows rows
    required property string rowKey
    required property var look
    objectName: "settings-row-" + rowKey
    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight

    // A dimmed row is faded and takes neither clicks, hover nor focus; its notice is not.
    Item {
        id: faded
        width: parent.width
        height: body.implicitHeight
        opacity: entry.look.dimmed ? 0.45 : 1
        enabled: !entry.look.dimmed
        Loader {
            id: body
            width: parent.width
            // The kind of a row never changes under its key, so the item is kept.
            sourceComponent: entry.look.kind === "buttons" ? buttonsRow
                : entry.look.kind === "pictures" ? picturesRow
                : entry.look.kind === "list" ? listRow
                : entry.look.kind === "switch" ? switchRow : headingRow
        }
        MouseArea {
            objectName: "settings-row-cover"
            anchors.fill: parent
            visible: entry.look.dimmed
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }
    }
    Text {
        objectName: "settings-row-notice"
        visible: entry.look.dimmed
        anchors.top: parent.top
        anchors.right: parent.right
        text: entry.look.covered
        color: Theme.muted
        font.pixelSize: Theme.rem * 0.75
    }

    component Caption: ColumnLayout {
        property string label
        property string hint
        spacing: 0
        Text {
            text: parent.label
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.875
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
        Text {
            visible: parent.hint !== ""
            text: parent.hint
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.75
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
    }

    Component {
        id: buttonsRow
        GridLayout {
            columns: entry.look.stacked ? 1 : 2
            columnSpacing: Theme.rem * 1.5
            rowSpacing: Theme.rem * 0.25
            Caption {
                label: entry.look.label
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
            Flow {
                id: group
                spacing: Theme.rem * 0.25
                // Beside the caption the buttons keep their width; under it they wrap.
                readonly property real natural: {
                    let w = 0, n = 0
                    for (let i = 0; i < children.length; ++i)
                        if (children[i].key !== undefined) { w += children[i].implicitWidth; ++n }
                    return w + Math.max(0, n - 1) * spacing
                }
                Layout.fillWidth: entry.look.stacked
                Layout.preferredWidth: entry.look.stacked ? -1 : natural
                Layout.alignment: entry.look.stacked ? Qt.AlignLeft : (Qt.AlignRight | Qt.AlignVCenter)
                // A count, not the list itself: a new list would remake the buttons
                // and lose the focus of the one just used.
                Repeater {
                    model: entry.look.choices.length
                    // One button per choice; the current one filled in the accent.
                    delegate: Reach {
                        id: button
                        required property int index
                        readonly property var choice: entry.look.choices[index]
                        readonly property bool current: choice !== undefined && choice.current
                        objectName: "settings-choice-" + entry.rowKey + "-" + index
                        key: entry.rowKey + ":" + index
                        implicitWidth: label.implicitWidth + Theme.rem * 1.5
                        implicitHeight: label.implicitHeight + Theme.rem * 0.75
                        onActivated: entry.rows.choose(entry.rowKey, index)
                        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                        Box {
                            anchors.fill: parent
                            radius: 8
                            color: button.current ? Theme.amber : hover.hovered ? Theme.well : Theme.surface
                            borderColor: button.current ? Theme.amber : Theme.line
                            borderWidth: 1
                        }
                        Text {
                            id: label
                            anchors.centerIn: parent
                            text: button.choice ? button.choice.label : ""
                            color: button.current ? Theme.page : Theme.ink
                            font.pixelSize: Theme.rem * 0.875
                            font.weight: button.current ? 600 : 400
                        }
                    }
                }
            }
        }
    }

    Component {
        id: picturesRow
        ColumnLayout {
            spacing: Theme.rem * 0.25
            Caption { label: entry.look.label; Layout.fillWidth: true }
            Flow {
                spacing: Theme.rem * 0.5
                Layout.fillWidth: true
                Repeater {
                    model: entry.look.choices.length
                    delegate: Reach {
                        id: swatch
                        required property int index
                        readonly property var choice: entry.look.choices[index]
                        readonly property bool current: choice !== undefined && choice.current
                        objectName: "settings-swatch-" + entry.rowKey + "-" + index
                        key: entry.rowKey + ":" + index
                        implicitWidth: stack.implicitWidth + Theme.rem * 0.5
                        implicitHeight: stack.implicitHeight + Theme.rem * 0.5
                        onActivated: entry.rows.choose(entry.rowKey, index)
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        Box {
                            anchors.fill: parent
                            radius: Theme.rem * 0.375
                            borderWidth: 2
                            borderColor: swatch.current ? Theme.amber : "transparent"
                        }
                        Column {
                            id: stack
                            anchors.centerIn: parent
                            spacing: Theme.rem * 0.25
                            SettingsRowPreview {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: entry.look.previewWidth
                                height: entry.look.previewHeight
                                rows: entry.rows
                                rowKey: entry.rowKey
                                index: swatch.index
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: swatch.choice ? swatch.choice.label : ""
                                color: Theme.ink
                                font.pixelSize: Theme.rem * 0.75
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: listRow
        ColumnLayout {
            spacing: Theme.rem * 0.5
            Caption { label: entry.look.label; Layout.fillWidth: true }
            ColumnLayout {
                objectName: "settings-radios-" + entry.rowKey
                spacing: Theme.rem * 0.75
                Layout.fillWidth: true
                Repeater {
                    model: entry.look.choices.length
                    delegate: RadioButton {
                        id: radio
                        required property int index
                        readonly property var choice: entry.look.choices[index]
                        objectName: "settings-radio-" + entry.rowKey + "-" + index
                        // The store decides what is checked: a click only asks.
                        checkable: false
                        checked: choice !== undefined && choice.current
                        text: choice ? choice.label : ""
                        font.pixelSize: Theme.rem * 0.875
                        padding: 0
                        onClicked: entry.rows.choose(entry.rowKey, index)
                        indicator: Rectangle {
                            x: radio.leftPadding
                            y: (radio.height - height) / 2
                            width: Theme.rem * 1.125
                            height: width
                            radius: width / 2
                            color: Theme.surface
                            border.width: radio.visualFocus ? 2 : 1
                            border.color: radio.checked ? Theme.amber : radio.visualFocus ? Theme.blue : Theme.line
                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width / 2
                                height: width
                                radius: width / 2
                                color: Theme.amber
                                visible: radio.checked
                            }
                        }
                        contentItem: Text {
                            leftPadding: radio.indicator.width + Theme.rem * 0.5
                            text: radio.text
                            font: radio.font
                            color: Theme.ink
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }

    Component {
        id: switchRow
        RowLayout {
            spacing: Theme.rem * 1.5
            Caption {
                label: entry.look.label
                hint: entry.look.hint
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 0
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                implicitWidth: toggle.implicitWidth
                implicitHeight: toggle.implicitHeight
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
                Layout.alignment: Qt.AlignVCenter
                Switch {
                    id: toggle
                    objectName: "settings-switch-" + entry.rowKey
                    checkable: false
                    checked: entry.look.on
                    padding: 0
                    implicitWidth: indicator.implicitWidth
                    implicitHeight: indicator.implicitHeight
                    Accessible.name: entry.look.label
                    onClicked: entry.rows.toggle(entry.rowKey, !entry.look.on)
                    indicator: Rectangle {
                        implicitWidth: Theme.rem * 2.5
                        implicitHeight: Theme.rem * 1.375
                        radius: height / 2
                        color: toggle.checked ? Theme.amber : Theme.well
                        border.width: toggle.visualFocus ? 2 : 1
                        border.color: toggle.visualFocus ? Theme.blue : toggle.checked ? Theme.amber : Theme.line
                        Rectangle {
                            x: toggle.checked ? parent.width - width - 3 : 3
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.height - 6
                            height: width
                            radius: width / 2
                            color: toggle.checked ? Theme.page : Theme.surface
                            border.width: 1
                            border.color: Theme.line
                        }
                    }
                    contentItem: Item {}
                }
            }
        }
    }

    Component {
        id: headingRow
        Text {
            topPadding: Theme.rem * 0.25
            text: entry.look.label
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.75
            font.weight: 600
        }
    }
}
