import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The sign-in methods card of the settings page. The model decides every row, text and
// state; this lays them out and forwards the clicks and the password editor's edits.
Card {
    id: card
    property var model
    readonly property var w: model.words

    objectName: "sign-in-methods"
    label: w.title
    implicitHeight: column.implicitHeight + 2 * Theme.rem

    component Muted: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Theme.muted
        font.pixelSize: 0.75 * Theme.rem
    }
    component TopLine: Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.line
    }

    ColumnLayout {
        id: column
        x: Theme.rem
        y: Theme.rem
        width: card.width - 2 * Theme.rem
        spacing: 0.25 * Theme.rem

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: card.w.title
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 600
        }
        Muted { text: card.w.emailed }

        Repeater {
            model: card.model.rows
            delegate: Item {
                id: row
                required property var model
                readonly property var r: model.row
                readonly property bool removable: r.removable === true
                Layout.fillWidth: true
                implicitHeight: (r.kind === "confirm" ? confirm.implicitHeight : plain.implicitHeight) + Theme.rem
                TopLine {}

                RowLayout {
                    id: plain
                    visible: row.r.kind !== "confirm"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 0.75 * Theme.rem
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: row.removable
                        Text {
                            Layout.fillWidth: row.removable
                            text: row.r.name ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                            font.weight: 600
                        }
                        Muted {
                            Layout.fillWidth: row.removable
                            text: row.r.detail ?? ""
                        }
                    }
                    Muted {
                        visible: !row.removable
                        horizontalAlignment: Text.AlignRight
                        text: row.r.rule ?? ""
                    }
                    Button {
                        visible: row.removable
                        elementId: "sign-in-method-remove-" + row.r.key
                        variant: "ghost"
                        size: "small"
                        disabled: card.model.busy
                        text: card.w.remove
                        Accessible.name: row.r.removeName ?? text
                        onClicked: card.model.confirm(row.r.key)
                    }
                }
                RowLayout {
                    id: confirm
                    visible: row.r.kind === "confirm"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 0.5 * Theme.rem
                    Text {
                        objectName: "sign-in-method-question"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: row.r.question ?? ""
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                    }
                    Button {
                        elementId: row.r.kind === "confirm" ? "sign-in-method-cancel" : ""
                        variant: "ghost"
                        size: "small"
                        text: card.w.cancel
                        onClicked: card.model.cancel()
                    }
                    Button {
                        elementId: row.r.kind === "confirm" ? "sign-in-method-confirm" : ""
                        variant: "danger"
                        size: "small"
                        disabled: card.model.busy
                        text: card.w.remove
                        onClicked: card.model.remove()
                    }
                }
            }
        }

        Text {
            objectName: "sign-in-methods-waiting"
            visible: card.model.linking
            Layout.fillWidth: true
            Layout.topMargin: 0.5 * Theme.rem
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: card.model.waiting
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
        }

        Flow {
            objectName: "sign-in-methods-actions"
            visible: card.model.showsActions
            Layout.fillWidth: true
            Layout.topMargin: 0.5 * Theme.rem
            spacing: 0.5 * Theme.rem
            Button {
                visible: card.model.offersPasskeys
                elementId: "sign-in-method-add-passkey"
                variant: "outline"
                size: "small"
                disabled: card.model.busy || card.model.addingPasskey
                loading: card.model.addingPasskey
                text: card.w.add_passkey
                onClicked: card.model.add_passkey()
            }
            Repeater {
                model: card.model.providers
                delegate: Button {
                    required property var modelData
                    elementId: "sign-in-method-add-" + modelData.provider
                    variant: "outline"
                    size: "small"
                    disabled: card.model.busy
                    text: modelData.label
                    onClicked: card.model.link(modelData.provider)
                }
            }
            Button {
                visible: card.model.offersPassword
                elementId: "sign-in-method-add-password"
                variant: "outline"
                size: "small"
                text: card.w.add_password
                onClicked: card.model.open_password()
            }
        }

        Item {
            objectName: "sign-in-methods-editor"
            visible: card.model.editorShown
            Layout.fillWidth: true
            implicitHeight: editor.implicitHeight + 0.5 * Theme.rem
            TopLine {}
            RowLayout {
                id: editor
                y: 0.5 * Theme.rem
                width: parent.width
                spacing: 0.5 * Theme.rem
                TextInput {
                    elementId: "sign-in-method-password-input"
                    Layout.fillWidth: true
                    size: "small"
                    masked: true
                    placeholder: card.w.password_hint
                    text: card.model.passwordText
                    onTextEdited: card.model.edit_password(text)
                }
                Button {
                    elementId: "sign-in-method-password-cancel"
                    variant: "ghost"
                    size: "small"
                    text: card.w.cancel
                    onClicked: card.model.cancel()
                }
                Button {
                    elementId: "sign-in-method-password-save"
                    variant: "primary"
                    size: "small"
                    disabled: card.model.busy
                    text: card.w.save
                    onClicked: card.model.save_password()
                }
            }
        }

        Text {
            objectName: "sign-in-methods-problem"
            visible: card.model.problem !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: card.model.problem
            color: Theme.red
            font.pixelSize: 0.75 * Theme.rem
        }
        Button {
            visible: card.model.loadFailed
            elementId: "sign-in-methods-again"
            variant: "outline"
            size: "small"
            disabled: card.model.busy
            text: card.w.try_again
            onClicked: card.model.load()
        }
    }
}
