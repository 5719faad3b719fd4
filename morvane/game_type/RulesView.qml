import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../shell"

// The rules page of one game type: the heading with Back, then in a card the rules
// text in an area of its own height, or the wait, or the failure with its retry.
Item {
    id: page
    property var rules
    property var shell
    // The shell may let go of the page before the page goes (a sign-out, the window closing).
    onHeightChanged: if (rules) rules.setPageHeight(height)
    onRulesChanged: if (rules) rules.setPageHeight(height)
    Component.onCompleted: if (rules) rules.setPageHeight(height)

    ColumnLayout {
        id: column
        x: Math.max(Theme.rem, (page.width - width) / 2)
        y: Theme.rem
        width: Math.min(760, page.width - 2 * Theme.rem)
        spacing: Theme.rem

        GameTypeHeading {
            shell: page.shell
            gameType: page.rules.gameType
            picture: page.rules.logo
            Button {
                anchors.verticalCenter: parent.verticalCenter
                elementId: "rules-back"
                variant: "ghost"
                iconName: "chevron-left"
                text: page.rules.words.back
                onClicked: page.rules.back()
            }
        }
        Card {
            Layout.fillWidth: true
            label: page.rules.words.title
            implicitHeight: inner.implicitHeight + 2 * Theme.rem
            ColumnLayout {
                id: inner
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.rem
                spacing: Theme.rem * 0.75

                ScrollArea {
                    id: area
                    objectName: "rules-page"
                    visible: page.rules.state === "text"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(shown.implicitHeight, page.rules.areaHeight)
                    // Restricted rich text: nothing in it is fetched, and a link opens
                    // only at a trusted address.
                    Text {
                        id: shown
                        objectName: "rules-page-text"
                        width: area.width - 10
                        wrapMode: Text.Wrap
                        textFormat: Text.RichText
                        text: "<style>a { color: " + Theme.blue + "; }</style>" + page.rules.text
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                        onLinkActivated: (link) => page.rules.follow(link)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: page.rules.plainText
                        HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
                    }
                }
                RowLayout {
                    visible: page.rules.state === "failed"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.rem * 0.75
                    Text {
                        textFormat: Text.PlainText
                        objectName: "rules-failed"
                        text: page.rules.words.failed
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Button {
                        visible: page.rules.retryShown
                        elementId: "rules-again"
                        variant: "outline"
                        size: "small"
                        text: page.rules.words.tryAgain
                        onClicked: page.rules.retry()
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "rules-loading"
                    visible: page.rules.state === "loading"
                    text: page.rules.words.loading
                    color: Theme.muted
                    font.pixelSize: 0.875 * Theme.rem
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
