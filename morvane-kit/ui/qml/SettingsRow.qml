import QtQuick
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
        // Only swallows the pointer; the notice beside it says why.
        MouseArea {
            objectName: "settings-row-cover"
            anchors.fill: parent
            visible: entry.look.dimmed
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            Accessible.ignored: true
        }
    }
    Text {
        textFormat: Text.PlainText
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
        readonly property real labelWidth: labelText.implicitWidth
        spacing: 0
        Text {
            id: labelText
            textFormat: Text.PlainText
            text: parent.label
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.875
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
        Text {
            textFormat: Text.PlainText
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
            id: grid
            // Buttons too wide to stand beside their caption go under it (long words).
            readonly property bool under: entry.look.stacked
                || caption.labelWidth + columnSpacing + group.natural > width + 0.5
            columns: under ? 1 : 2
            columnSpacing: Theme.rem * 1.5
            rowSpacing: Theme.rem * 0.25
            Caption {
                id: caption
                label: entry.look.label
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
            Flow {
                id: group
                objectName: "settings-buttons-" + entry.rowKey
                spacing: Theme.rem * 0.25
                // The buttons are named by their choices, the group by the row's caption.
                Accessible.role: Accessible.Grouping
                Accessible.name: entry.look.label
                // Beside the caption the buttons keep their width; under it they wrap.
                readonly property real natural: {
                    let w = 0, n = 0
                    for (let i = 0; i < children.length; ++i)
                        if (children[i].elementId !== undefined) { w += children[i].implicitWidth; ++n }
                    return w + Math.max(0, n - 1) * spacing
                }
                Layout.fillWidth: grid.under
                Layout.preferredWidth: grid.under ? -1 : natural
                Layout.alignment: grid.under ? Qt.AlignLeft : (Qt.AlignRight | Qt.AlignVCenter)
                // A count, not the list itself: a new list would remake the buttons
                // and lose the focus of the one just used.
                Repeater {
                    model: entry.look.choices.length
                    // One button per choice; the current one filled in the accent.
                    delegate: ChoiceButton {
                        required property int index
                        readonly property var choice: entry.look.choices[index]
                        readonly property bool current: choice !== undefined && choice.current
                        elementId: "settings-choice-" + entry.rowKey + "-" + index
                        text: choice ? choice.label : ""
                        groupLabel: entry.look.label
                        chosen: current
                        onClicked: entry.rows.choose(entry.rowKey, index)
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
                objectName: "settings-pictures-" + entry.rowKey
                spacing: Theme.rem * 0.5
                Layout.fillWidth: true
                Accessible.role: Accessible.Grouping
                Accessible.name: entry.look.label
                Repeater {
                    model: entry.look.choices.length
                    delegate: Reach {
                        id: swatch
                        required property int index
                        readonly property var choice: entry.look.choices[index]
                        readonly property bool current: choice !== undefined && choice.current
                        objectName: "settings-swatch-" + entry.rowKey + "-" + index
                        key: entry.rowKey + ":" + index
                        label: choice ? choice.label : ""
                        role: Accessible.RadioButton
                        checkable: true
                        checked: current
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
                                textFormat: Text.PlainText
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
            RadioGroup {
                elementId: "settings-radio-" + entry.rowKey
                objectName: "settings-radios-" + entry.rowKey
                label: entry.look.label
                // The store decides what is chosen: a click only asks.
                choices: entry.look.choices.map((c) => c.label)
                current: entry.look.choices.findIndex((c) => c.current)
                Layout.fillWidth: true
                onChosen: (index) => entry.rows.choose(entry.rowKey, index)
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
                    elementId: "settings-switch-" + entry.rowKey
                    checked: entry.look.on
                    Accessible.name: entry.look.label
                    onTurned: (on) => entry.rows.toggle(entry.rowKey, on)
                }
            }
        }
    }

    Component {
        id: headingRow
        Text {
            textFormat: Text.PlainText
            topPadding: Theme.rem * 0.25
            text: entry.look.label
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.75
            font.weight: 600
        }
    }
}
