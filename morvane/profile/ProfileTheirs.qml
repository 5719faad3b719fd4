import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// Another player's profile, or the own one as others see it: the main card with the
// friendship, block and report controls, the games together, the favourite games and
// the statistics.
ColumnLayout {
    id: view
    required property ProfilePageModel page
    readonly property var theirs: page.theirs
    readonly property var words: page.words
    spacing: Theme.rem

    function rgbOf(c) {
        return (Math.round(c.r * 255) << 16) | (Math.round(c.g * 255) << 8) | Math.round(c.b * 255)
    }

    ProfileHeader {
        Layout.fillWidth: true
        page: view.page
        title: view.words.title
    }

    Card {
        objectName: "profile-waiting"
        visible: !view.theirs.loaded
        Layout.fillWidth: true
        implicitHeight: Math.max(160, waitColumn.implicitHeight + 3 * Theme.rem)
        ColumnLayout {
            id: waitColumn
            anchors.centerIn: parent
            width: Math.min(Math.max(waitLine.implicitWidth, again.implicitWidth), parent.width - 3 * Theme.rem)
            spacing: Theme.rem * 0.75
            ProfileMuted {
                id: waitLine
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: view.theirs.waitText
            }
            Button {
                id: again
                visible: view.theirs.failed === true
                elementId: "profile-again"
                Layout.alignment: Qt.AlignHCenter
                variant: "outline"
                size: "small"
                text: view.words.tryAgain
                onClicked: view.retry()
            }
        }
    }

    ProfileMuted {
        objectName: "preview-note"
        visible: view.theirs.loaded && view.theirs.previewNote
        Layout.fillWidth: true
        text: view.words.previewNote
    }

    // ---- main card
    Card {
        objectName: "profile-main"
        visible: view.theirs.loaded
        label: view.theirs.name
        Layout.fillWidth: true
        implicitHeight: main.implicitHeight + 3 * Theme.rem
        RowLayout {
            id: main
            anchors.fill: parent
            anchors.margins: 1.5 * Theme.rem
            spacing: 1.25 * Theme.rem
            ProfileFace {
                Layout.alignment: Qt.AlignTop
                size: 96
                letterSize: 40
                name: view.theirs.name
                picture: view.page.pictureOf(view.theirs.viewedId, view.page.theirs)
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 0.5 * Theme.rem
                Text {
                    objectName: "their-name"
                    Layout.fillWidth: true
                    text: view.theirs.name
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.pixelSize: 1.5 * Theme.rem
                    font.weight: 700
                    elide: Text.ElideRight
                }
                RowLayout {
                    objectName: "their-online"
                    visible: view.theirs.online
                    spacing: 0.5 * Theme.rem
                    OnlineDot {}
                    ProfileMuted { text: view.words.online; wrapMode: Text.NoWrap }
                }
                ProfileIdRow {
                    page: view.page
                    playerId: view.theirs.playerId
                }
                Item {
                    visible: view.theirs.friendShown
                    Layout.fillWidth: true
                    implicitHeight: friendship.implicitHeight + 0.25 * Theme.rem
                    Loader {
                        id: friendship
                        y: 0.25 * Theme.rem
                        width: parent.width
                        sourceComponent: view.theirs.removing ? removal : removeButton
                    }
                }
                Item {
                    visible: view.theirs.blockShown
                    implicitWidth: blockButton.implicitWidth
                    implicitHeight: blockButton.implicitHeight + 0.25 * Theme.rem
                    Button {
                        id: blockButton
                        elementId: "profile-block"
                        y: 0.25 * Theme.rem
                        size: "small"
                        variant: "outline"
                        text: view.theirs.blockLabel
                        onClicked: view.page.ask_block()
                    }
                }
                Item {
                    visible: view.theirs.reportShown
                    Layout.fillWidth: true
                    implicitHeight: (view.theirs.reported ? reportedLine.implicitHeight : reportButton.implicitHeight)
                                    + 0.25 * Theme.rem
                    Button {
                        id: reportButton
                        elementId: "profile-report-picture"
                        visible: !view.theirs.reported
                        y: 0.25 * Theme.rem
                        size: "small"
                        variant: "outline"
                        loading: view.theirs.reporting
                        text: view.words.report
                        onClicked: view.page.report_picture(view.theirs.viewedId)
                    }
                    ProfileMuted {
                        id: reportedLine
                        objectName: "picture-reported"
                        visible: view.theirs.reported
                        y: 0.25 * Theme.rem
                        width: parent.width
                        text: view.words.reported
                    }
                }
            }
        }
    }

    Component {
        id: removeButton
        Item {
            implicitHeight: button.implicitHeight
            Button {
                id: button
                elementId: "profile-remove-friend"
                size: "small"
                variant: "outline"
                text: view.words.removeFriend
                onClicked: view.page.open_removal()
            }
        }
    }
    Component {
        id: removal
        FriendRemoval {
            question: view.theirs.removeAsk
            yesText: view.words.removeYes
            keepText: view.words.keep
            onConfirmed: view.page.confirm_removal()
            onKept: view.page.keep_friend()
        }
    }

    // ---- games together
    Card {
        objectName: "profile-together"
        visible: view.theirs.loaded && view.theirs.togetherShown
        label: view.words.together
        Layout.fillWidth: true
        implicitHeight: togetherColumn.implicitHeight + 2 * Theme.rem
        ColumnLayout {
            id: togetherColumn
            anchors.fill: parent
            anchors.margins: Theme.rem
            spacing: 0.75 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: view.words.together
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 600
            }
            Repeater {
                model: view.page.together
                RowLayout {
                    required property var row
                    Layout.fillWidth: true
                    spacing: 0.75 * Theme.rem
                    GameLogo {
                        size: 28
                        seed: parent.row.gameType
                        label: parent.row.name
                        picture: view.page.logoOf(parent.row.gameType, view.page.theirs)
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: parent.row.name
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                        elide: Text.ElideRight
                    }
                    Pill {
                        label: parent.row.pill
                        rgb: view.rgbOf(parent.row.yourTurn ? Theme.amber : Theme.muted)
                    }
                }
            }
            ProfileMuted {
                objectName: "together-finished"
                visible: text !== ""
                Layout.fillWidth: true
                text: view.theirs.finishedLine
            }
            ProfileMuted {
                objectName: "together-none"
                visible: view.theirs.noneTogether
                Layout.fillWidth: true
                text: view.words.noneTogether
            }
        }
    }

    // ---- favourite games
    Card {
        objectName: "profile-favorites"
        visible: view.theirs.loaded && view.theirs.favoritesShown
        label: view.words.favorites
        Layout.fillWidth: true
        implicitHeight: favColumn.implicitHeight + 2 * Theme.rem
        ColumnLayout {
            id: favColumn
            anchors.fill: parent
            anchors.margins: Theme.rem
            spacing: 0.75 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: view.words.favorites
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 600
            }
            Flow {
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                Repeater {
                    model: view.page.favorites
                    Column {
                        required property var row
                        width: 88
                        spacing: 0.25 * Theme.rem
                        GameLogo {
                            anchors.horizontalCenter: parent.horizontalCenter
                            size: 44
                            seed: parent.row.key
                            label: parent.row.name
                            picture: view.page.logoOf(parent.row.key, view.page.theirs)
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: parent.row.name
                            color: Theme.ink
                            font.pixelSize: 0.75 * Theme.rem
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    // ---- statistics
    Card {
        objectName: "profile-stats"
        visible: view.theirs.loaded
        label: view.words.stats
        Layout.fillWidth: true
        implicitHeight: statsColumn.implicitHeight + 2 * Theme.rem
        ColumnLayout {
            id: statsColumn
            anchors.fill: parent
            anchors.margins: Theme.rem
            spacing: 0.25 * Theme.rem
            // Anchored, not a layout: a layout made while the card was still hidden
            // never places the headings that arrive with the profile.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(statsTitle.implicitHeight, headings.implicitHeight)
                Text {
                    id: statsTitle
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.right: headings.visible ? headings.left : parent.right
                    anchors.rightMargin: headings.visible ? 0.5 * Theme.rem : 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.words.stats
                    color: Theme.ink
                    font.pixelSize: Theme.rem
                    font.weight: 600
                    elide: Text.ElideRight
                }
                Row {
                    id: headings
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.page.stats.count > 0
                    spacing: 0.5 * Theme.rem
                    Repeater {
                        model: view.words.columns
                        Text {
                            textFormat: Text.PlainText
                            required property var modelData
                            width: 68
                            horizontalAlignment: Text.AlignRight
                            text: modelData
                            color: Theme.muted
                            font.pixelSize: 0.75 * Theme.rem
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            Repeater {
                model: view.page.stats
                RowLayout {
                    id: line
                    required property var row
                    Layout.fillWidth: true
                    Layout.topMargin: 0.25 * Theme.rem
                    Layout.bottomMargin: 0.25 * Theme.rem
                    spacing: 0.5 * Theme.rem
                    GameLogo {
                        size: 24
                        seed: line.row.gameType
                        label: line.row.name
                        picture: view.page.logoOf(line.row.gameType, view.page.theirs)
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: line.row.name
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                        elide: Text.ElideRight
                    }
                    Repeater {
                        model: line.row.cells
                        Text {
                            textFormat: Text.PlainText
                            required property var modelData
                            Layout.preferredWidth: 68
                            Layout.minimumWidth: 68
                            Layout.maximumWidth: 68
                            horizontalAlignment: Text.AlignRight
                            text: modelData
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                        }
                    }
                }
            }
            ProfileMuted {
                objectName: "stats-not-shared"
                visible: text !== ""
                Layout.fillWidth: true
                text: view.theirs.statsEmptyLine
            }
        }
    }
}
