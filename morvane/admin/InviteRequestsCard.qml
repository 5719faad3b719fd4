import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The operators' card of invite requests: the title with the count, the lead, and one
// row per request with its address, age, note, what the address already has, the
// error of a failed invite, and the Invite or Close request button.
Card {
    id: root
    // What the view's `card` gave: {source, view}.
    required property var card
    readonly property InviteRequests view: card.view
    objectName: "invite-requests-card"
    label: view.title
    implicitHeight: column.implicitHeight + 2 * Theme.rem

    ColumnLayout {
        id: column
        x: Theme.rem
        y: Theme.rem
        width: root.width - 2 * Theme.rem
        spacing: 0.5 * Theme.rem
        RowLayout {
            spacing: 0.5 * Theme.rem
            Text {
                text: root.view.title
                textFormat: Text.PlainText
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: Font.DemiBold
            }
            Pill {
                objectName: "invite-requests-count"
                label: root.view.count
                rgb: 0x9a5709
            }
        }
        Text {
            Layout.fillWidth: true
            text: root.view.lead
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.muted
            font.pixelSize: 0.75 * Theme.rem
        }
        PageList {
            objectName: "invite-rows"
            Layout.fillWidth: true
            spacing: parent.spacing
            model: root.view.rows
            delegate: Item {
                id: entry
                required property string key
                required property var row
                objectName: "invite-row-" + key
                width: ListView.view.width
                implicitHeight: line.implicitHeight + Theme.rem
                RowLayout {
                    id: line
                    y: 0.5 * Theme.rem
                    width: entry.width
                    spacing: 0.75 * Theme.rem
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        Layout.minimumWidth: 0
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 0.25 * Theme.rem
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 0.5 * Theme.rem
                            // As wide as the address, shrinking when the line is short.
                            Text {
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                Layout.maximumWidth: Math.ceil(implicitWidth)
                                Layout.alignment: Qt.AlignBaseline
                                text: entry.row.email
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Theme.ink
                                font.pixelSize: 0.875 * Theme.rem
                                font.weight: Font.DemiBold
                            }
                            Text {
                                Layout.alignment: Qt.AlignBaseline
                                text: entry.row.asked
                                textFormat: Text.PlainText
                                color: Theme.muted
                                font.pixelSize: 0.75 * Theme.rem
                            }
                            Item { Layout.fillWidth: true }
                        }
                        Text {
                            visible: text !== ""
                            Layout.fillWidth: true
                            text: entry.row.note
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.muted
                            font.pixelSize: 0.875 * Theme.rem
                        }
                        Text {
                            objectName: "invite-already-" + entry.key
                            visible: text !== ""
                            Layout.fillWidth: true
                            text: entry.row.already
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.amber
                            font.pixelSize: 0.75 * Theme.rem
                        }
                        Text {
                            objectName: "invite-error-" + entry.key
                            visible: text !== ""
                            Layout.fillWidth: true
                            text: entry.row.error
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.red
                            font.pixelSize: 0.75 * Theme.rem
                            Accessible.role: Accessible.AlertMessage
                            Accessible.name: text
                        }
                    }
                    Button {
                        elementId: entry.row.elementId
                        size: "small"
                        variant: entry.row.variant
                        text: entry.row.button
                        // One per request: the address says whom it invites.
                        Accessible.description: entry.row.email
                        disabled: entry.row.working
                        Layout.alignment: Qt.AlignVCenter
                        onClicked: root.view.inviteClicked(entry.key)
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.line
                }
            }
        }
    }
}
