import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../pictures"
import "../update"
import "../game_screen"
import "../your_turn"

// The bar across the top of the window: the wordmark and the open game type on the
// left; the offline notice, the game screen's own items, the update button, the
// your-turn place, the friends button and the account menu on the right.
Rectangle {
    id: bar
    objectName: "header"
    required property HeaderModel header
    // The shell's update button view and the open game screen, when there is one.
    property var updateView: null
    property var gameScreen: null
    readonly property var words: header.words
    // A narrow bar keeps the icons and counts and leaves the labels to the tips.
    readonly property bool compact: width < 820
    implicitHeight: 56
    color: Theme.surface

    onWidthChanged: header.setWidth(width)

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: Theme.rem * 0.75

        Item {
            objectName: "wordmark"
            Layout.preferredWidth: mark.width
            Layout.preferredHeight: mark.height
            Layout.alignment: Qt.AlignVCenter
            Wordmark { id: mark; height: 38 }
            Reach {
                objectName: "reach-wordmark"
                anchors.fill: parent
                visible: bar.header.home
                key: bar.header.home ? "reach-wordmark" : ""
                label: "morvane"
                onActivated: bar.header.goHome()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }

        Button {
            elementId: "back"
            visible: bar.header.gameTypeShown
            variant: "ghost"
            size: "small"
            iconName: "chevron-left"
            text: bar.compact ? "" : bar.words.games
            tip: bar.words.games
            Layout.minimumWidth: implicitWidth
            onClicked: bar.header.back()
        }

        RowLayout {
            objectName: "open-game-type"
            visible: bar.header.gameTypeShown
            spacing: Theme.rem * 0.5
            Layout.minimumWidth: 28
            Layout.fillWidth: true
            GameLogo {
                size: 28
                picture: bar.header.gameTypeLogo
                seed: bar.header.gameTypeKey
                label: bar.header.gameTypeName
            }
            Text {
                text: bar.header.gameTypeName
                textFormat: Text.PlainText
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 600
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
        }

        Item { visible: !bar.header.gameTypeShown; Layout.fillWidth: true }

        Pill {
            objectName: "header-offline"
            visible: bar.header.offlineShown
            label: bar.words.offline
            rgb: 0xC2410C
            Layout.minimumWidth: implicitWidth
        }

        GamePanelSwitcher {
            visible: bar.header.gameItemsShown && bar.gameScreen !== null
            screen: bar.header.gameItemsShown ? bar.gameScreen : null
            compact: bar.compact
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: implicitWidth
        }

        UpdateHeaderButton {
            visible: bar.header.updateShown && bar.updateView !== null && bar.updateView.shown
            view: bar.updateView
            Layout.minimumWidth: implicitWidth
        }

        YourTurnPlace {
            visible: bar.header.yourTurnShown
            header: bar.header
            compact: bar.compact
            Layout.minimumWidth: implicitWidth
        }

        Button {
            elementId: "friends"
            visible: bar.header.friendsShown
            variant: "ghost"
            size: "small"
            text: bar.words.friends
            tip: bar.compact ? bar.words.friends : ""
            Accessible.name: bar.header.friendsBadge !== "" ? bar.words.friends + " (" + bar.header.friendsBadge + ")"
                                                           : bar.words.friends
            Layout.minimumWidth: implicitWidth
            onClicked: bar.header.friends()
            contentItem: Row {
                spacing: Theme.rem * 0.375
                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: ":/qt/qml/Morvane/assets/pictures/icons/users.svg"
                    color: Theme.ink
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !bar.compact
                    text: bar.words.friends
                    color: Theme.ink
                    font.pixelSize: Theme.rem * 0.8125
                    font.weight: 600
                }
                Rectangle {
                    objectName: "friends-badge"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: bar.header.friendsBadge !== ""
                    implicitWidth: Math.max(height, badgeText.implicitWidth + Theme.rem * 0.5)
                    height: 18
                    radius: 9999
                    color: Theme.red
                    Text {
                        id: badgeText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: bar.header.friendsBadge
                        color: "#ffffff"
                        font.pixelSize: Theme.rem * 0.75
                        font.weight: 700
                    }
                }
            }
        }

        Dropdowned {
            id: account
            objectName: "account"
            visible: bar.header.accountShown
            anchor: 1
            text: bar.header.accountName
            build: (w) => bar.header.accountMenu(w)
            focusPolicy: Qt.TabFocus
            Layout.minimumWidth: implicitWidth
            topPadding: 4
            bottomPadding: 4
            leftPadding: 6
            contentItem: Row {
                spacing: Theme.rem * 0.5
                Face {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 28
                    name: bar.header.accountName
                    picture: bar.header.accountPicture
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !bar.compact
                    text: bar.header.accountName
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font: account.font
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, 160)
                }
            }
        }
    }
}
