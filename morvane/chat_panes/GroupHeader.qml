import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The bar over a group chat: title, the other members' faces and the count, the four
// actions, and below them the open question: the friends to add or the leave
// confirmation. While renaming the field, Save and Cancel take the whole top row.
Item {
    id: header
    required property var chat
    readonly property real rem: Theme.rem
    readonly property string asking: chat.asking
    implicitHeight: column.implicitHeight + rem * 1.5
    property alias renameField: renaming.item

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors.margins: header.rem * 0.75
        spacing: header.rem * 0.5

        GridLayout {
            Layout.fillWidth: true
            columnSpacing: header.rem * 0.75
            rowSpacing: header.rem * 0.5
            // The buttons go under the title when beside it they would leave it less room
            // than its faces and count take (long button words, a narrow pane).
            columns: header.asking !== "renaming" && actions.implicitWidth + columnSpacing + facesLine.implicitWidth > width ? 1 : 2

            ColumnLayout {
                visible: header.asking !== "renaming"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                // Narrower than its faces and count when the buttons need the room.
                clip: true
                spacing: header.rem * 0.25
                Text {
                    objectName: "group-title"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: header.chat.title
                    font.pixelSize: header.rem
                    font.weight: 600
                    color: Theme.ink
                }
                RowLayout {
                    id: facesLine
                    spacing: header.rem * 0.5
                    Row {
                        objectName: "group-faces"
                        spacing: header.rem * 0.25
                        Repeater {
                            model: header.chat.faces
                            delegate: Item {
                                id: member
                                required property var row
                                objectName: "group-face-" + row.id
                                width: 24
                                height: 24
                                Face { anchors.fill: parent; size: 24; picture: header.chat.pictureOf(member.row.id, header.chat.drawn); name: member.row.name }
                                OnlineDot {
                                    objectName: "group-online-" + member.row.id
                                    visible: member.row.online === true
                                    x: parent.width - width + 2
                                    y: parent.height - height + 2
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "group-count"
                        textFormat: Text.PlainText
                        text: header.chat.countText
                        font.pixelSize: header.rem * 0.75
                        color: Theme.muted
                    }
                }
            }

            RowLayout {
                visible: header.asking === "renaming"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: header.rem * 0.5
                Loader {
                    id: renaming
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    active: header.asking === "renaming"
                    sourceComponent: TextInput {
                        elementId: "group-rename-field"
                        size: "small"
                        placeholder: header.chat.namePlaceholder
                        Component.onCompleted: {
                            text = header.chat.renameStart
                            forceActiveFocus()
                        }
                        onTextChanged: header.chat.renameEdited(text)
                        onEnter: (event) => { event.accepted = true; header.chat.rename() }
                        // Ctrl+Enter saves too; the kit's field offers only a plain Enter.
                        Keys.onPressed: (event) => {
                            const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                            if (!enter || (event.modifiers & ~Qt.KeypadModifier) !== Qt.ControlModifier) return
                            event.accepted = true
                            header.chat.rename()
                        }
                    }
                }
                Button {
                    elementId: "group-rename-save"
                    size: "small"
                    variant: "primary"
                    loading: header.chat.busy
                    text: header.chat.saveText
                    onClicked: header.chat.rename()
                }
                Button {
                    elementId: "group-rename-cancel"
                    size: "small"
                    variant: "ghost"
                    text: header.chat.cancelText
                    onClicked: header.chat.cancel()
                }
            }

            RowLayout {
                id: actions
                visible: header.asking !== "renaming"
                spacing: header.rem * 0.25
                Button {
                    elementId: "group-start"
                    size: "small"
                    variant: "primary"
                    text: header.chat.startText
                    onClicked: header.chat.startClicked()
                }
                Button {
                    elementId: "group-add"
                    size: "small"
                    variant: "outline"
                    disabled: header.chat.addDisabled
                    highlighted: header.asking === "adding"
                    text: header.chat.addText
                    onClicked: header.chat.toggleAdding()
                }
                Button {
                    elementId: "group-rename"
                    size: "small"
                    variant: "ghost"
                    text: header.chat.renameText
                    onClicked: header.chat.startRenaming()
                }
                Button {
                    elementId: "group-leave"
                    size: "small"
                    variant: "ghost"
                    text: header.chat.leaveText
                    onClicked: header.chat.askLeaving()
                }
            }
        }

        Flow {
            objectName: "group-add-list"
            visible: header.asking === "adding"
            Layout.fillWidth: true
            spacing: header.rem * 0.5
            Repeater {
                model: header.chat.candidates
                delegate: Button {
                    required property var row
                    elementId: "group-add-" + row.id
                    size: "small"
                    variant: "outline"
                    disabled: header.chat.busy
                    text: row.name
                    onClicked: header.chat.add(row.id)
                }
            }
            Text {
                objectName: "group-none-to-add"
                visible: header.chat.candidates.count === 0
                textFormat: Text.PlainText
                text: header.chat.noneToAddText
                font.pixelSize: header.rem * 0.875
                color: Theme.muted
            }
        }

        ColumnLayout {
            objectName: "group-leave-question"
            visible: header.asking === "leaving"
            Layout.fillWidth: true
            spacing: header.rem * 0.5
            Text {
                objectName: "group-leave-ask"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: header.chat.leaveAskText
                font.pixelSize: header.rem * 0.875
                font.weight: 600
                color: Theme.red
            }
            RowLayout {
                spacing: header.rem * 0.5
                Button {
                    elementId: "group-leave-yes"
                    size: "small"
                    variant: "danger"
                    loading: header.chat.busy
                    text: header.chat.leaveYesText
                    onClicked: header.chat.leave()
                }
                Button {
                    elementId: "group-leave-keep"
                    size: "small"
                    variant: "ghost"
                    text: header.chat.cancelText
                    onClicked: header.chat.cancel()
                }
            }
        }
    }
    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Theme.line }
}
