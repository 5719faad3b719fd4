import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The own profile: header, the identity card with the name and its editor, the
// picture card and what others see.
ColumnLayout {
    id: own
    required property ProfilePageModel page
    readonly property var mine: page.mine
    readonly property var words: page.words
    spacing: Theme.rem

    ProfileHeader {
        Layout.fillWidth: true
        page: own.page
        title: own.words.ownTitle
        Button {
            elementId: "preview-profile"
            variant: "outline"
            text: own.words.preview
            onClicked: own.page.open_preview()
        }
    }

    // ---- identity
    Card {
        objectName: "profile-identity"
        label: own.mine.shownName
        Layout.fillWidth: true
        implicitHeight: identity.implicitHeight + 2.5 * Theme.rem
        RowLayout {
            id: identity
            anchors.fill: parent
            anchors.margins: 1.25 * Theme.rem
            spacing: 1.25 * Theme.rem
            ProfileFace {
                objectName: "profile-face"
                size: 88
                letterSize: 36
                name: own.mine.shownName
                picture: own.page.pictureOf(own.mine.myId, own.page.mine)
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 0.75 * Theme.rem
                Loader {
                    Layout.fillWidth: true
                    sourceComponent: own.mine.editing ? editor : shown
                }
                ProfileIdRow {
                    page: own.page
                    playerId: own.mine.playerId
                }
            }
        }
    }

    Component {
        id: shown
        ColumnLayout {
            spacing: 0.25 * Theme.rem
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.75 * Theme.rem
                Text {
                    objectName: "profile-name"
                    Layout.minimumWidth: 0
                    Layout.maximumWidth: implicitWidth
                    Layout.fillWidth: true
                    text: own.mine.shownName
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.pixelSize: 1.25 * Theme.rem
                    font.weight: 700
                    elide: Text.ElideRight
                }
                Button {
                    elementId: "change-name"
                    size: "small"
                    variant: "outline"
                    disabled: !own.mine.changeEnabled
                    text: own.words.change
                    onClicked: own.page.rename(own.mine.shownName)
                }
                Item { Layout.fillWidth: true }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "name-wait"
                visible: own.mine.waitLine !== ""
                Layout.fillWidth: true
                text: own.mine.waitLine
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
                wrapMode: Text.Wrap
            }
        }
    }

    Component {
        id: editor
        ColumnLayout {
            spacing: 0.5 * Theme.rem
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                TextInput {
                    id: nameInput
                    elementId: "name-input"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    placeholder: own.words.placeholder
                    onTextEdited: own.page.type_name(text)
                    onEnter: (e) => { e.accepted = true; own.page.save_name() }
                    onAccepted: own.page.save_name()
                    function take() {
                        if (!own.page.hasPending) return
                        text = own.page.take_pending()
                        forceActiveFocus()
                    }
                    Component.onCompleted: take()
                    Connections {
                        target: own.page
                        function onHasPendingChanged() { nameInput.take() }
                        function onChanged() { nameInput.take() }
                    }
                }
                Button {
                    elementId: "save-name"
                    size: "small"
                    variant: "primary"
                    disabled: own.mine.saving
                    loading: own.mine.saving
                    text: own.words.save
                    onClicked: own.page.save_name()
                }
                Button {
                    elementId: "cancel-name"
                    size: "small"
                    variant: "outline"
                    disabled: own.mine.saving
                    text: own.words.cancel
                    onClicked: own.page.cancel_name()
                }
            }
            Text {
                objectName: "name-line"
                Layout.fillWidth: true
                text: own.mine.nameLine
                textFormat: Text.PlainText
                color: own.mine.nameError ? Theme.red : Theme.muted
                font.pixelSize: 0.75 * Theme.rem
                wrapMode: Text.Wrap
            }
        }
    }

    // ---- picture
    Card {
        objectName: "profile-picture"
        label: own.words.picture
        Layout.fillWidth: true
        implicitHeight: pictureColumn.implicitHeight + 2 * Theme.rem
        ColumnLayout {
            id: pictureColumn
            anchors.fill: parent
            anchors.margins: Theme.rem
            spacing: 0.75 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: own.words.picture
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 600
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.75 * Theme.rem
                Repeater {
                    model: own.page.tiles
                    PictureTile {
                        required property var row
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        Layout.minimumWidth: 0
                        Layout.fillHeight: true
                        page: own.page
                        entry: row
                        name: own.mine.shownName
                        playerId: own.mine.myId
                    }
                }
            }
            Button {
                elementId: "remove-picture"
                visible: own.mine.removeShown
                variant: "outline"
                text: own.words.removePicture
                onClicked: own.page.choose("initial")
            }
            ProfileMuted { Layout.fillWidth: true; text: own.words.pictureNote }
            ProfileMuted { Layout.fillWidth: true; text: own.words.uploadNote }
            ProfileMuted {
                objectName: "google-missing"
                Layout.fillWidth: true
                visible: own.mine.googleMissing
                text: own.words.googleMissing
            }
        }
    }

    // ---- what others see
    Card {
        objectName: "profile-others-see"
        label: own.words.othersSee
        Layout.fillWidth: true
        implicitHeight: others.implicitHeight + 2 * Theme.rem
        ColumnLayout {
            id: others
            anchors.fill: parent
            anchors.margins: Theme.rem
            spacing: 0.75 * Theme.rem
            Text {
                textFormat: Text.PlainText
                text: own.words.othersSee
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 600
            }
            ProfileMuted { Layout.fillWidth: true; text: own.words.othersSeeHint }
            RowLayout {
                Layout.fillWidth: true
                spacing: 1.5 * Theme.rem
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 0.5 * Theme.rem
                    Text {
                        textFormat: Text.PlainText
                        text: own.words.favorites
                        color: Theme.ink
                        font.pixelSize: 0.875 * Theme.rem
                    }
                    Flow {
                        objectName: "own-favorites"
                        Layout.fillWidth: true
                        visible: !own.mine.favoritesNone
                        spacing: Theme.rem
                        Repeater {
                            model: own.page.ownFavorites
                            Row {
                                required property var row
                                spacing: 0.5 * Theme.rem
                                GameLogo {
                                    size: 24
                                    seed: parent.row.key
                                    label: parent.row.name
                                    picture: own.page.logoOf(parent.row.key)
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: parent.row.name
                                    color: Theme.ink
                                    font.pixelSize: 0.875 * Theme.rem
                                }
                            }
                        }
                    }
                    ProfileMuted {
                        objectName: "favorites-none"
                        Layout.fillWidth: true
                        visible: own.mine.favoritesNone
                        text: own.words.favoritesNone
                    }
                }
                Switch {
                    elementId: "share-favorites"
                    text: ""
                    Accessible.name: own.words.favorites
                    checked: own.mine.favoritesShared
                    onTurned: (on) => own.page.share_favorites(on)
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.line
            }
            Text {
                textFormat: Text.PlainText
                text: own.words.statsPerGame
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
                font.weight: 600
            }
            Repeater {
                model: own.page.ownStats
                RowLayout {
                    required property var row
                    Layout.fillWidth: true
                    spacing: 0.75 * Theme.rem
                    GameLogo {
                        size: 28
                        seed: parent.row.gameType
                        label: parent.row.name
                        picture: own.page.logoOf(parent.row.gameType)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 0
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: parent.parent.row.name
                            color: Theme.ink
                            font.pixelSize: 0.875 * Theme.rem
                            elide: Text.ElideRight
                        }
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: parent.parent.row.numbers
                            color: Theme.muted
                            font.pixelSize: 0.75 * Theme.rem
                            elide: Text.ElideRight
                        }
                    }
                    Switch {
                        elementId: "share-stats-" + parent.row.gameType
                        Accessible.name: parent.row.name
                        checked: parent.row.shared
                        onTurned: (on) => own.page.share_stats(parent.row.gameType, on)
                    }
                }
            }
            ProfileMuted {
                objectName: "stats-none-yet"
                Layout.fillWidth: true
                visible: own.mine.statsNone
                text: own.words.statsNoneYet
            }
            FailedLoad {
                objectName: "stats-failed"
                Layout.fillWidth: true
                text: own.mine.statsFailed
                retryId: "stats-again"
                retryLabel: own.words.tryAgain
                onRetry: own.page.retryStats()
            }
        }
    }
}
