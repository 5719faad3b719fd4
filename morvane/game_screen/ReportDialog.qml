import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Morvane
import Morvane.Kit

// The report form in a modal dialog, 440 px wide: the reasons, the note and the two
// buttons; once sent, the outcome with the offer to block the player too.
Item {
    id: host
    property ReportForm form: null
    onFormChanged: if (form) pop.open(); else pop.close()

    Basic.Popup {
        id: pop
        objectName: "report-dialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Basic.Popup.CloseOnEscape
        margins: Theme.rem
        padding: Theme.rem * 1.5
        width: Math.min(440, parent ? parent.width - 2 * Theme.rem : 440)
        onClosed: if (host.form) host.form.close()

        T.Overlay.modal: Rectangle { color: Theme.backdrop }
        background: Item {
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

        contentItem: ColumnLayout {
            id: body
            readonly property var words: host.form ? host.form.words : ({})
            spacing: 0.75 * Theme.rem
            Text {
                Layout.fillWidth: true
                text: body.words.title || ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 1.125 * Theme.rem
                font.weight: 600
                color: Theme.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // The form.
            ColumnLayout {
                Layout.fillWidth: true
                visible: host.form !== null && !host.form.sent
                spacing: 0.75 * Theme.rem
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: body.words.what || ""
                    wrapMode: Text.Wrap
                    font.pixelSize: 0.875 * Theme.rem
                    color: Theme.muted
                }
                RadioGroup {
                    Layout.fillWidth: true
                    elementId: "report-reasons"
                    choices: host.form ? host.form.reasons.map(r => r.label) : []
                    current: host.form ? host.form.reason : -1
                    enabled: host.form !== null && !host.form.sending
                    label: body.words.title || ""
                    onChosen: (i) => host.form.choose(i)
                }
                TextInput {
                    id: note
                    Layout.fillWidth: true
                    elementId: "report-note"
                    placeholder: body.words.note || ""
                    text: host.form ? host.form.note : ""
                    label: placeholder
                    enabled: host.form !== null && !host.form.sending
                    onTextChanged: if (host.form) host.form.set_note(text)
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: host.form !== null && host.form.error !== ""
                    text: host.form ? host.form.error : ""
                    wrapMode: Text.Wrap
                    font.pixelSize: 0.875 * Theme.rem
                    color: Theme.red
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0.5 * Theme.rem
                    Item { Layout.fillWidth: true }
                    Button {
                        elementId: "report-cancel"
                        size: "small"
                        variant: "outline"
                        text: body.words.cancel || ""
                        onClicked: host.form.close()
                    }
                    Button {
                        elementId: "report-send"
                        size: "small"
                        variant: "danger"
                        text: body.words.send || ""
                        disabled: host.form === null || !host.form.canSend
                        loading: host.form !== null && host.form.sending
                        onClicked: host.form.send()
                    }
                }
            }
            // The sent view.
            ColumnLayout {
                Layout.fillWidth: true
                visible: host.form !== null && host.form.sent
                spacing: 0.75 * Theme.rem
                Text {
                    Layout.fillWidth: true
                    text: body.words.sent || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 0.875 * Theme.rem
                    color: Theme.ink
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: host.form !== null && host.form.offersBlock
                    spacing: 0.25 * Theme.rem
                    Text {
                        Layout.fillWidth: true
                        text: body.words.blockToo || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 0.875 * Theme.rem
                        font.weight: 600
                        color: Theme.ink
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: body.words.blockWhat || ""
                        wrapMode: Text.Wrap
                        font.pixelSize: 0.875 * Theme.rem
                        color: Theme.muted
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0.5 * Theme.rem
                    Item { Layout.fillWidth: true }
                    Button {
                        elementId: "report-done"
                        size: "small"
                        variant: "outline"
                        text: body.words.done || ""
                        onClicked: host.form.close()
                    }
                    Button {
                        visible: host.form !== null && host.form.offersBlock
                        elementId: "report-block"
                        size: "small"
                        variant: "danger"
                        text: body.words.block || ""
                        onClicked: host.form.block()
                    }
                }
            }
        }
    }
}
