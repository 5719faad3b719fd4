import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../shell"
import "../update"

// The info page of one game type: version (with the beta pill), players and what's
// new, in a card under the heading with Back. A key no type has shows the heading only.
Item {
    id: page
    property var info
    property var shell

    function rgbOf(c) {
        return (Math.round(c.r * 255) << 16) | (Math.round(c.g * 255) << 8) | Math.round(c.b * 255)
    }

    ScrollArea {
        anchors.fill: parent
        ColumnLayout {
            id: column
            x: Math.max(Theme.rem, (page.width - width) / 2)
            y: Theme.rem
            width: Math.min(640, page.width - 2 * Theme.rem)
            spacing: Theme.rem

            GameTypeHeading {
                shell: page.shell
                gameType: page.info.gameType
                picture: page.info.logo
                Button {
                    anchors.verticalCenter: parent.verticalCenter
                    elementId: "info-back"
                    variant: "ghost"
                    iconName: "chevron-left"
                    text: page.info.words.back
                    onClicked: page.info.back()
                }
            }
            Card {
                visible: page.info.known
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.rem
                label: page.info.words.title
                implicitHeight: inner.implicitHeight + 2 * Theme.rem
                ColumnLayout {
                    id: inner
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.rem
                    spacing: Theme.rem * 0.75

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.rem * 0.5
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: page.info.words.version
                            color: Theme.muted
                            font.pixelSize: 0.875 * Theme.rem
                        }
                        Text {
                            objectName: "info-version"
                            text: page.info.version
                            textFormat: Text.PlainText
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                        }
                        Pill {
                            objectName: "info-beta"
                            visible: page.info.beta
                            label: page.info.words.beta
                            rgb: page.rgbOf(Theme.amber)
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: page.info.words.players
                            color: Theme.muted
                            font.pixelSize: 0.875 * Theme.rem
                        }
                        Text {
                            textFormat: Text.PlainText
                            objectName: "info-players"
                            text: page.info.players
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "info-whats-new"
                        visible: page.info.notes !== "none"
                        Layout.topMargin: Theme.rem * 0.5
                        text: page.info.words.whatsNew
                        color: Theme.ink
                        font.pixelSize: 1.125 * Theme.rem
                        font.weight: 700
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    ReleaseNotes {
                        objectName: "info-releases"
                        visible: page.info.notes === "list"
                        Layout.fillWidth: true
                        releases: page.info.releases
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "info-loading"
                        visible: page.info.notes === "loading"
                        text: page.info.words.loading
                        color: Theme.muted
                        font.pixelSize: 0.875 * Theme.rem
                    }
                    RowLayout {
                        visible: page.info.notes === "failed"
                        spacing: Theme.rem * 0.75
                        Text {
                            textFormat: Text.PlainText
                            objectName: "info-failed"
                            text: page.info.words.failed
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                        }
                        Button {
                            elementId: "changes-again"
                            variant: "outline"
                            size: "small"
                            text: page.info.words.tryAgain
                            onClicked: page.info.retry()
                        }
                    }
                }
            }
        }
    }
}
