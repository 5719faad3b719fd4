import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../new_game"
import "../update"

// The settings page: one column of cards, each drawn from the page's view model.
// `signInCard` is filled by the sign-in methods' owner; the plan, privacy and deletion
// slots hold this page's own cards unless given others. An empty slot takes no room.
Flickable {
    id: page
    required property SettingsPageView view
    property Component signInCard: null
    property Component planCard: ownPlan
    property Component privacyCard: ownPrivacy
    property Component deletionCard: ownDeletion

    objectName: "settings-page"
    contentWidth: width
    contentHeight: column.implicitHeight + 4 * Theme.rem
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { objectName: "settings-scroll" }
    // What takes the keyboard focus is scrolled into view.
    readonly property ScrollHandle handle: ScrollHandle { flickable: page; followsFocus: true }

    component Caption: ColumnLayout {
        property string label
        property string hint
        spacing: 0
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Text {
            textFormat: Text.PlainText
            text: parent.label
            color: Theme.ink
            font.pixelSize: Theme.rem * 0.875
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
        Text {
            textFormat: Text.PlainText
            visible: parent.hint !== ""
            text: parent.hint
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.75
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
    }

    component Slot: Loader {
        Layout.fillWidth: true
        active: sourceComponent !== null
        visible: active
    }

    ColumnLayout {
        id: column
        width: Math.min(640, page.width - 2 * Theme.rem)
        x: (page.width - width) / 2
        y: 2 * Theme.rem
        spacing: Theme.rem

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.rem
            Button {
                elementId: "settings-back"
                text: page.view.words.back
                iconName: "chevron-left"
                onClicked: page.view.back()
            }
            Text {
                textFormat: Text.PlainText
                text: page.view.words.title
                color: Theme.ink
                font.pixelSize: 1.5 * Theme.rem
                font.weight: 700
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "settings-beta"
            visible: page.view.betaShown
            text: page.view.words.beta
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.875
        }

        Slot { objectName: "settings-plan-slot"; visible: active && page.view.plan.shown; sourceComponent: page.planCard }
        Slot { objectName: "settings-sign-in-slot"; sourceComponent: page.signInCard }

        SettingsSectionCard { Layout.fillWidth: true; section: page.view.app }

        SettingsSectionCard {
            Layout.fillWidth: true
            section: page.view.notifications
            extra: [
                RowLayout {
                    objectName: "settings-push-row"
                    visible: page.view.pushShown
                    Layout.fillWidth: true
                    spacing: Theme.rem
                    Caption { label: page.view.words.push; hint: page.view.pushHint }
                    Switch {
                        elementId: "push"
                        visible: page.view.pushSwitchShown
                        checked: page.view.pushOn
                        enabled: page.view.pushEnabled
                        Accessible.name: page.view.words.push
                        onTurned: (on) => page.view.setPush(on)
                    }
                },
                RowLayout {
                    objectName: "settings-emails-row"
                    visible: page.view.emailsShown
                    Layout.fillWidth: true
                    spacing: Theme.rem
                    Caption { label: page.view.words.emails; hint: page.view.words.emailsHint }
                    Switch {
                        elementId: "game-emails"
                        checked: page.view.emailsOn
                        Accessible.name: page.view.words.emails
                        onTurned: (on) => page.view.setGameEmails(on)
                    }
                }
            ]
        }

        SettingsSectionCard {
            Layout.fillWidth: true
            visible: page.view.pushKindsShown
            section: page.view.pushKinds
        }

        Card {
            objectName: "settings-notes"
            label: page.view.words.notesTitle
            Layout.fillWidth: true
            implicitHeight: notes.implicitHeight + 2 * Theme.rem
            ColumnLayout {
                id: notes
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.rem
                spacing: Theme.rem * 0.75
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.rem
                    Caption { label: page.view.words.notesTitle; hint: page.view.words.notesVersion }
                    Button {
                        elementId: "whats-new-toggle"
                        size: "small"
                        text: page.view.notesToggle
                        onClicked: page.view.toggleNotes()
                    }
                }
                ReleaseNotes {
                    visible: page.view.notesOpen
                    Layout.fillWidth: true
                    releases: page.view.notes
                }
            }
        }

        SettingsSectionCard {
            Layout.fillWidth: true
            visible: page.view.aiShown
            section: page.view.aiOpponents
        }

        SettingsSectionCard {
            Layout.fillWidth: true
            section: page.view.updates
            extra: [
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.rem
                    Caption { label: page.view.words.checkUpdates; hint: page.view.words.versionLine }
                    Button {
                        elementId: "settings-check-updates"
                        size: "small"
                        text: page.view.words.checkNow
                        onClicked: page.view.checkNow()
                    }
                }
            ]
        }

        Text {
            textFormat: Text.PlainText
            text: page.view.words.gameMenuHint
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.8125
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Slot { objectName: "settings-privacy-slot"; visible: active && page.view.privacy.shown; sourceComponent: page.privacyCard }
        Slot { objectName: "settings-deletion-slot"; visible: active && page.view.deletion.shown; sourceComponent: page.deletionCard }

        Text {
            textFormat: Text.PlainText
            objectName: "settings-version"
            text: page.view.words.versionLine
            color: Theme.muted
            font.pixelSize: Theme.rem * 0.75
            Layout.alignment: Qt.AlignHCenter
        }
    }

    Component { id: ownPlan; PlanCard { plan: page.view.plan } }
    Component { id: ownPrivacy; PrivacyCard { privacy: page.view.privacy } }
    Component { id: ownDeletion; DeletionCard { deletion: page.view.deletion } }
}
