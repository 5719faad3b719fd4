import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The privacy section: the promises, what the service stores in its sections, the
// data download and the blocked list, and the policy pages.
Card {
    id: card
    required property PrivacySectionView privacy
    objectName: "privacy-card"
    label: privacy.words.heading
    implicitHeight: column.implicitHeight + 2 * Theme.rem

    component Bullet: RowLayout {
        property string text
        Layout.fillWidth: true
        spacing: Theme.rem * 0.5
        Text {
            textFormat: Text.PlainText
            text: "•"
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.875
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: Theme.rem * 0.75
        }
        Text {
            textFormat: Text.PlainText
            text: parent.text
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.875
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.5
        Text {
            textFormat: Text.PlainText
            text: card.privacy.words.heading
            color: Theme.ink
            font.pixelSize: Theme.rem
            font.weight: 600
        }
        Repeater {
            model: card.privacy.promises
            delegate: Bullet { required property string modelData; text: modelData }
        }
        Text {
            textFormat: Text.PlainText
            text: card.privacy.words.stored
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.9375
            font.weight: 600
            Layout.topMargin: Theme.rem * 0.5
        }
        Repeater {
            model: card.privacy.rows
            delegate: Loader {
                id: line
                required property var row
                required property string key
                Layout.fillWidth: true
                sourceComponent: row.kind === "heading" ? heading : row.kind === "emails" ? emails : item
                Component {
                    id: heading
                    Text {
                        textFormat: Text.PlainText
                        text: line.row.text
                        color: Theme.muted
                        font.pixelSize: Theme.rem * 0.75
                        font.weight: 600
                        font.capitalization: Font.AllUppercase
                        topPadding: Theme.rem * 0.5
                    }
                }
                Component {
                    id: item
                    // Label and value on one line: the label keeps its length up to
                    // half the row, the value takes the rest and is cut when too long.
                    Item {
                        implicitHeight: Math.max(itemLabel.implicitHeight, itemValue.implicitHeight)
                        Text {
                            id: itemLabel
                            textFormat: Text.PlainText
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width * 0.5)
                            text: line.row.label
                            color: Theme.muted
                            font.pixelSize: Theme.rem * 0.8125
                            elide: Text.ElideRight
                        }
                        Text {
                            id: itemValue
                            textFormat: Text.PlainText
                            objectName: "privacy-value-" + line.key
                            anchors.left: itemLabel.right
                            anchors.leftMargin: Theme.rem
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: line.row.value
                            color: Theme.ink
                            font.pixelSize: Theme.rem * 0.8125
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                        }
                    }
                }
                Component {
                    id: emails
                    RowLayout {
                        spacing: Theme.rem
                        Text {
                            textFormat: Text.PlainText
                            text: line.row.label
                            color: Theme.muted
                            font.pixelSize: Theme.rem * 0.8125
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            elide: Text.ElideRight
                        }
                        Switch {
                            elementId: "privacy-emails"
                            checked: card.privacy.emailsOn
                            Accessible.name: card.privacy.words.emails
                            onTurned: (on) => card.privacy.setGameEmails(on)
                        }
                    }
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: Theme.rem * 0.5
            spacing: Theme.rem * 0.5
            Button {
                elementId: "privacy-download"
                text: card.privacy.words.download
                disabled: card.privacy.downloading
                onClicked: card.privacy.download()
            }
            Button {
                elementId: "privacy-blocked"
                text: card.privacy.words.blocked
                onClicked: card.privacy.blocked()
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.rem
            Repeater {
                model: card.privacy.words.links
                delegate: Button {
                    required property var modelData
                    elementId: modelData.id
                    variant: "link"
                    size: "small"
                    text: modelData.label
                    onClicked: card.privacy.openLink(modelData.id)
                }
            }
        }
    }
}
