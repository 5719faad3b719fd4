import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../pictures"

// The bar across the top of the window: the wordmark and the open game type on the
// left; the offline notice, the game screen's own items, the update button, the
// your-turn place, the friends button and the account menu on the right.
//
// The parts a bar does not always show are made the first time they show and kept
// afterwards: the first screen, "Signing in…", draws only the wordmark and the
// friends button, and every other part would load its types and make its items
// (a button its tip as well) before the first picture.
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
    // The game's items give up their labels before the game's name is cut: the row
    // as wide as it would be with them, beside the whole name. Worked out the same with
    // the labels shown or not, so that it does not flip between the two.
    readonly property bool itemIcons: compact || (switcher.item !== null && switcher.visible
        && row.implicitWidth - switcher.implicitWidth + switcher.item.wordsWidth > row.width + 0.5)
    implicitHeight: 56
    color: Theme.surface

    onWidthChanged: header.setWidth(width)

    // A part made from `file` (beside this one) once `shown` first holds; each of
    // `given` is a function whose value the part's property follows. Made at once,
    // not in the background, so that a part the model shows is there when it is drawn.
    component Later: Loader {
        property bool shown: false
        property string file
        property var given: ({})
        visible: shown && status === Loader.Ready
        onShownChanged: make()
        Component.onCompleted: make()
        function make() {
            if (!shown || status !== Loader.Null) return
            const initial = {}
            for (const name in given) initial[name] = Qt.binding(given[name])
            setSource(file, initial)
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: Theme.rem * (bar.compact ? 0.5 : 0.75)

        Item {
            objectName: "wordmark"
            Layout.preferredWidth: mark.width
            Layout.preferredHeight: mark.height
            Layout.alignment: Qt.AlignVCenter
            // Smaller on a narrow bar over a game, to leave the game's name its room.
            Wordmark { id: mark; height: bar.compact && bar.header.gameTypeShown ? 26 : 38 }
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

        Later {
            shown: bar.header.gameTypeShown
            file: "BackButton.qml"
            given: ({header: () => bar.header, compact: () => bar.compact})
            Layout.minimumWidth: implicitWidth
        }

        Later {
            shown: bar.header.gameTypeShown
            file: "GameTypeTitle.qml"
            given: ({header: () => bar.header})
            Layout.minimumWidth: 28
            Layout.fillWidth: true
        }

        Item { visible: !bar.header.gameTypeShown; Layout.fillWidth: true }

        Later {
            shown: bar.header.offlineShown
            file: "OfflinePill.qml"
            given: ({label: () => bar.words.offline})
            Layout.minimumWidth: implicitWidth
        }

        Later {
            id: switcher
            shown: bar.header.gameItemsShown && bar.gameScreen !== null
            file: "../game_screen/GamePanelSwitcher.qml"
            given: ({screen: () => bar.header.gameItemsShown ? bar.gameScreen : null, compact: () => bar.itemIcons})
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: implicitWidth
        }

        Later {
            shown: bar.header.updateShown && bar.updateView !== null && bar.updateView.shown
            file: "../update/UpdateHeaderButton.qml"
            given: ({view: () => bar.updateView})
            Layout.minimumWidth: implicitWidth
        }

        Later {
            shown: bar.header.yourTurnShown
            file: "YourTurnPlace.qml"
            given: ({header: () => bar.header, compact: () => bar.compact})
            Layout.alignment: Qt.AlignVCenter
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

        Later {
            shown: bar.header.accountShown
            file: "AccountButton.qml"
            given: ({header: () => bar.header, compact: () => bar.compact})
            Layout.minimumWidth: implicitWidth
        }
    }
}
