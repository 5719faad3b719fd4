import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The invite chains: the tree's figures, players by generation, the two lists of top
// inviters, the search and the open place, and the closing note. Nothing until the
// summary has come.
ColumnLayout {
    id: section
    required property Admin admin
    readonly property var look: admin.invitesSection
    spacing: Theme.rem * 0.75

    AdminLabel { Layout.fillWidth: true; text: section.look.title ?? "" }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.rem * 0.75
        Repeater {
            model: section.look.tiles ?? []
            AdminTile { required property var modelData; Layout.alignment: Qt.AlignTop; look: modelData }
        }
    }
    // Players by generation, each bar against the largest.
    Card {
        Layout.fillWidth: true
        label: section.look.generationsTitle ?? ""
        implicitHeight: generations.implicitHeight + Theme.rem * 2
        ColumnLayout {
            id: generations
            anchors.fill: parent
            anchors.margins: Theme.rem
            spacing: Theme.rem * 0.25
            Text {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.rem * 0.25
                textFormat: Text.PlainText
                font.pixelSize: Theme.rem * 0.875
                font.weight: Font.DemiBold
                color: Theme.ink
                text: section.look.generationsTitle ?? ""
            }
            Repeater {
                model: section.look.generations ?? []
                RowLayout {
                    id: bar
                    required property var modelData
                    objectName: "adminGeneration"
                    Layout.fillWidth: true
                    spacing: Theme.rem * 0.75
                    Text {
                        Layout.preferredWidth: 220
                        Layout.minimumWidth: Math.min(implicitWidth, 220)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem * 0.875
                        color: Theme.muted
                        text: bar.modelData.label
                    }
                    // The bar's length is given for a 420 px track; a narrower card
                    // draws it to scale.
                    Item {
                        id: track
                        Layout.fillWidth: true
                        Layout.preferredWidth: 420
                        Layout.maximumWidth: 420
                        Layout.minimumWidth: Theme.rem * 2
                        Layout.preferredHeight: 10
                        Rectangle {
                            objectName: "adminGenerationBar"
                            width: bar.modelData.width * track.width / 420
                            height: 10
                            radius: Theme.rem * 0.25
                            color: Theme.accent
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.rem * 0.875
                        color: Theme.ink
                        text: bar.modelData.players
                    }
                }
            }
            AdminNote {
                Layout.fillWidth: true
                Layout.topMargin: Theme.rem * 0.25
                text: section.look.generationsHint ?? ""
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.rem * 0.75
        AdminTopCard {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.alignment: Qt.AlignTop
            admin: section.admin
            rows: section.admin.topDirect
            title: section.look.topDirectTitle ?? ""
        }
        AdminTopCard {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.alignment: Qt.AlignTop
            admin: section.admin
            rows: section.admin.topTotal
            title: section.look.topTotalTitle ?? ""
        }
    }
    AdminInvitePlace {
        visible: section.look.placeShown ?? false
        Layout.fillWidth: true
        admin: section.admin
    }
    AdminNote { Layout.fillWidth: true; text: section.look.note ?? "" }
}
