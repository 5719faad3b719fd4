import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The operators' card of the site's contact messages: the title with the count, the
// lead, and one row per message with its address, topic, age, the message, the error
// of a failed mark, and the copy and mark-answered buttons. Everything the visitors
// wrote is drawn as plain text.
Card {
    id: root
    // What the view's `card` gave: {source, view}.
    required property var card
    readonly property ContactRequests view: card.view
    objectName: "contact-requests-card"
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
                objectName: "contact-requests-count"
                label: root.view.count
                rgb: 0x1a62bf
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
            objectName: "contact-rows"
            Layout.fillWidth: true
            spacing: parent.spacing
            model: root.view.rows
            delegate: Item {
                id: entry
                required property string key
                required property var row
                objectName: "contact-row-" + key
                width: ListView.view.width
                // The address, its topic and time keep their whole line; the buttons go
                // under it, at the right, when the row cannot hold both.
                readonly property bool beside: address.implicitWidth + topic.implicitWidth + ago.implicitWidth
                                               + Theme.rem + 0.75 * Theme.rem + buttons.implicitWidth <= width
                implicitHeight: (beside ? Math.max(line.implicitHeight, buttons.implicitHeight)
                                        : line.implicitHeight + 0.5 * Theme.rem + buttons.implicitHeight) + Theme.rem
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.line
                }
                RowLayout {
                    id: line
                    y: 0.5 * Theme.rem
                    width: entry.beside ? entry.width - buttons.implicitWidth - 0.75 * Theme.rem : entry.width
                    spacing: 0.75 * Theme.rem
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        Layout.minimumWidth: 0
                        Layout.alignment: Qt.AlignTop
                        spacing: 0.25 * Theme.rem
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 0.5 * Theme.rem
                            // As wide as the address, shrinking when the line is short.
                            Text {
                                id: address
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                Layout.maximumWidth: Math.ceil(implicitWidth)
                                text: entry.row.email
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Theme.ink
                                font.pixelSize: 0.875 * Theme.rem
                                font.weight: Font.DemiBold
                            }
                            Pill {
                                id: topic
                                label: entry.row.topic
                                rgb: 0x5c6a7a
                            }
                            Text {
                                id: ago
                                text: entry.row.ago
                                textFormat: Text.PlainText
                                color: Theme.muted
                                font.pixelSize: 0.75 * Theme.rem
                            }
                            Item { Layout.fillWidth: true }
                        }
                        Text {
                            objectName: "contact-message-" + entry.key
                            Layout.fillWidth: true
                            text: entry.row.message
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                        }
                        Text {
                            objectName: "contact-failure-" + entry.key
                            visible: text !== ""
                            Layout.fillWidth: true
                            text: entry.row.failure
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.red
                            font.pixelSize: 0.75 * Theme.rem
                            Accessible.role: Accessible.AlertMessage
                            Accessible.name: text
                        }
                    }
                }
                Row {
                    id: buttons
                    x: entry.width - width
                    y: entry.beside ? line.y : line.y + line.height + 0.5 * Theme.rem
                    spacing: 0.5 * Theme.rem
                    Button {
                        elementId: entry.row.copyId
                        size: "small"
                        variant: "link"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.view.copyText
                        onClicked: root.view.copyClicked(entry.key)
                    }
                    Button {
                        elementId: entry.row.answeredId
                        size: "small"
                        variant: "outline"
                        text: root.view.answeredText
                        disabled: entry.row.answering
                        onClicked: root.view.answeredClicked(entry.key)
                    }
                }
            }
        }
    }
}
