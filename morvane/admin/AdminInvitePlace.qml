import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The search over the invite tree and the open place: the chain of inviters above the
// player, their figures, and the players they invited. Dimmed while a search or
// another place is on its way.
Card {
    id: card
    required property Admin admin
    readonly property var look: admin.invitesSection
    label: look.player ?? ""
    opacity: look.busy ? 0.6 : 1
    implicitHeight: column.implicitHeight + Theme.rem * 2
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.75
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.rem * 0.5
            RowLayout {
                spacing: Theme.rem * 0.75
                TextInput {
                    elementId: "admin-invites-field"
                    Layout.preferredWidth: 260
                    placeholder: card.look.searchHint ?? ""
                    label: card.look.searchHint ?? ""
                    text: card.admin.inviteSearchText
                    onTextEdited: card.admin.setInviteSearch(text)
                    onEnter: (event) => { card.admin.searchInvites(); event.accepted = true }
                    Keys.onPressed: (event) => {
                        const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                        if (enter && (event.modifiers & ~Qt.KeypadModifier) === Qt.ControlModifier) {
                            card.admin.searchInvites()
                            event.accepted = true
                        }
                    }
                }
                Button {
                    elementId: "admin-invites-search"
                    text: card.look.find ?? ""
                    disabled: card.look.busy ?? false
                    onClicked: card.admin.searchInvites()
                }
            }
            AdminNote {
                objectName: "adminInvitesNoneFound"
                visible: text !== ""
                Layout.fillWidth: true
                text: card.look.noneFound ?? ""
            }
            PageList {
                objectName: "admin-invite-found"
                Layout.fillWidth: true
                spacing: parent.spacing
                model: card.admin.inviteFound
                delegate: AdminOpener {
                    id: hit
                    required property var row
                    admin: card.admin
                    node: row
                    width: ListView.view.width
                    implicitHeight: hitLine.implicitHeight
                    RowLayout {
                        id: hitLine
                        width: hit.width
                        spacing: Theme.rem * 0.5
                        Text {
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.875
                            font.weight: Font.DemiBold
                            color: Theme.ink
                            text: hit.row.name
                        }
                        Text {
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.75
                            color: Theme.muted
                            text: hit.row.code
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.75
                            color: Theme.muted
                            text: hit.row.chain
                        }
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
        // The chain of inviters, then the player.
        Flow {
            Layout.fillWidth: true
            spacing: Theme.rem * 0.25
            Repeater {
                model: card.admin.invitePath
                Row {
                    id: step
                    required property var row
                    spacing: Theme.rem * 0.25
                    AdminOpener {
                        admin: card.admin
                        node: step.row
                        Text {
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.accent
                            text: step.row.name
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.rem * 0.875
                        color: Theme.muted
                        text: "\u203a"
                    }
                }
            }
            Text {
                objectName: "adminInvitePlayer"
                textFormat: Text.PlainText
                font.pixelSize: Theme.rem * 0.875
                font.weight: Font.DemiBold
                color: Theme.ink
                text: card.look.player ?? ""
            }
            Item { width: Theme.rem * 0.25; height: 1 }
            Text {
                textFormat: Text.PlainText
                font.pixelSize: Theme.rem * 0.875
                color: Theme.muted
                text: card.look.code ?? ""
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.rem * 1.5
            Repeater {
                model: card.look.facts ?? []
                Column {
                    required property var modelData
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.rem * 0.875
                        font.weight: Font.DemiBold
                        color: Theme.ink
                        text: modelData.value
                    }
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.rem * 0.75
                        color: Theme.muted
                        text: modelData.label
                    }
                }
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: Theme.rem * 0.25
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem * 0.75
            font.weight: Font.DemiBold
            color: Theme.muted
            text: card.look.invitedHeading ?? ""
        }
        AdminNote {
            visible: text !== ""
            Layout.fillWidth: true
            text: card.look.invitedNone ?? ""
        }
        ColumnLayout {
            visible: (card.look.invitedNone ?? "") === ""
            Layout.fillWidth: true
            spacing: Theme.rem * 0.25
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.rem * 0.75
                    color: Theme.muted
                    text: card.look.name ?? ""
                }
                Text {
                    Layout.preferredWidth: 130
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.rem * 0.75
                    color: Theme.muted
                    text: card.look.joined ?? ""
                }
                AdminCell { cellWidth: 84; leftPadding: 0; muted: true; font.pixelSize: Theme.rem * 0.75; text: card.look.games ?? "" }
                AdminCell { cellWidth: 84; leftPadding: 0; muted: true; font.pixelSize: Theme.rem * 0.75; text: card.look.direct ?? "" }
                AdminCell { cellWidth: 84; leftPadding: 0; muted: true; font.pixelSize: Theme.rem * 0.75; text: card.look.total ?? "" }
                AdminCell { cellWidth: 84; leftPadding: 0; muted: true; font.pixelSize: Theme.rem * 0.75; text: card.look.deepest ?? "" }
                AdminCell { cellWidth: 84; leftPadding: 0; muted: true; font.pixelSize: Theme.rem * 0.75; text: card.look.share ?? "" }
            }
            PageList {
                objectName: "admin-invited-rows"
                Layout.fillWidth: true
                spacing: parent.spacing
                model: card.admin.invitedRows
                delegate: AdminOpener {
                    id: child
                    required property var row
                    admin: card.admin
                    node: row
                    width: ListView.view.width
                    implicitHeight: childLine.implicitHeight
                    RowLayout {
                        id: childLine
                        width: child.width
                        spacing: 0
                        Rectangle {
                            objectName: "adminActiveDot"
                            Layout.preferredWidth: 8
                            Layout.preferredHeight: 8
                            Layout.rightMargin: Theme.rem * 0.5
                            radius: 4
                            color: child.row.active ? Theme.green : "transparent"
                            border.width: child.row.active ? 0 : 1
                            border.color: Theme.line
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.ink
                            text: child.row.name
                        }
                        Text {
                            Layout.preferredWidth: 130
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.muted
                            text: child.row.joined
                        }
                        AdminCell { cellWidth: 84; text: child.row.games }
                        AdminCell { cellWidth: 84; text: child.row.direct }
                        AdminCell { cellWidth: 84; text: child.row.total }
                        AdminCell { cellWidth: 84; text: child.row.deepest }
                        AdminCell { cellWidth: 84; text: child.row.share }
                    }
                }
            }
            Button {
                elementId: "admin-invites-all"
                visible: (card.look.showAll ?? "") !== ""
                text: card.look.showAll ?? ""
                size: "small"
                variant: "outline"
                onClicked: card.admin.showAllInvited()
            }
        }
    }
}
