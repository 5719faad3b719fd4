import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The setup under the picked game type: who plays and how. Every block reads the
// panel; every control calls it.
ColumnLayout {
    id: panel
    required property NewGameSetup setup
    // Off where the page draws the group's seats itself.
    property bool membersShown: true
    spacing: Theme.rem * 0.75
    visible: setup.shown

    component Muted: Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.muted
        font.pixelSize: Theme.rem * 0.8125
        visible: text !== ""
    }
    component Heading: Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.muted
        font.pixelSize: Theme.rem * 0.8125
        font.weight: Font.Medium
        visible: text !== ""
    }

    // The members of a group start.
    Repeater {
        model: panel.membersShown ? panel.setup.members : null
        delegate: Checkbox {
            required property string key
            required property var row
            elementId: row.elementId
            text: row.name
            checked: row.ticked
            enabled: !row.locked
            onTurned: panel.setup.tickMember(key)
        }
    }

    // Play with anyone.
    ColumnLayout {
        visible: panel.setup.anyoneShown
        spacing: Theme.rem * 0.5
        Button {
            elementId: "play-anyone"
            text: panel.setup.playAnyoneText
            variant: "outline"
            disabled: panel.setup.starting
            onClicked: panel.setup.playAnyone()
        }
        Muted { text: panel.setup.orChooseText }
    }

    // The seats.
    Repeater {
        model: panel.setup.seats
        delegate: SeatSelect {
            required property var row
            Layout.fillWidth: true
            picker: row.picker
        }
    }

    // The search for another player to seat, under the seats; the shell hands it in
    // (none: no search).
    property FindPlayer finder: null
    Loader {
        objectName: "findPlayerSlot"
        Layout.fillWidth: true
        active: panel.finder !== null && panel.setup.seats.count > 0
        visible: active
        sourceComponent: FindPlayerPanel { finder: panel.finder }
    }

    Muted { objectName: "keptOut"; text: panel.setup.keptOut }
    Muted { objectName: "anyoneExplained"; text: panel.setup.anyoneExplained }

    // The computer's strength.
    ColumnLayout {
        visible: panel.setup.strengthTitle !== ""
        spacing: Theme.rem * 0.375
        Layout.fillWidth: true
        Heading { text: panel.setup.strengthTitle }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.rem * 0.375
            Repeater {
                model: panel.setup.strengths
                delegate: Button {
                    required property string key
                    required property var row
                    size: "small"
                    elementId: row.elementId
                    text: row.label
                    variant: row.selected ? "primary" : "outline"
                    Accessible.checkable: true
                    Accessible.checked: row.selected
                    onClicked: panel.setup.chooseStrength(key)
                }
            }
        }
    }

    // The AI character.
    RowLayout {
        objectName: "aiBlock"
        visible: panel.setup.aiName !== ""
        spacing: Theme.rem * 0.625
        Layout.fillWidth: true
        CharacterMark {
            size: 40
            character: Math.max(0, panel.setup.aiCharacter)
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: Theme.rem * 0.125
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                text: panel.setup.aiName
                color: Theme.ink
                font.pixelSize: Theme.rem * 0.875
                font.weight: Font.DemiBold
            }
            Repeater {
                model: panel.setup.aiLines
                delegate: Muted { required property string modelData; text: modelData }
            }
        }
    }

    // Who takes the game's role.
    ColumnLayout {
        visible: panel.setup.markHeading !== ""
        spacing: Theme.rem * 0.375
        Layout.fillWidth: true
        Muted { text: panel.setup.markNote }
        Heading { text: panel.setup.markHeading }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.rem * 0.375
            Repeater {
                model: panel.setup.marks
                delegate: Button {
                    required property string key
                    required property var row
                    size: "small"
                    elementId: key
                    text: row.label
                    variant: row.selected ? "primary" : "outline"
                    Accessible.checkable: true
                    Accessible.checked: row.selected
                    onClicked: panel.setup.chooseMark(row.index)
                }
            }
        }
    }

    // The start options.
    Repeater {
        model: panel.setup.options
        delegate: ColumnLayout {
            id: option
            required property string key
            required property var row
            Layout.fillWidth: true
            spacing: Theme.rem * 0.25
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.rem * 0.5
                Text {
                    textFormat: Text.PlainText
                    text: option.row.label
                    color: Theme.ink
                    font.pixelSize: Theme.rem * 0.875
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                }
                Loader {
                    sourceComponent: option.row.kind === "choice" ? choice
                                   : option.row.kind === "toggle" ? toggle
                                   : option.row.kind === "number" ? number : null
                }
                Component {
                    id: choice
                    Select {
                        // The chevron spreads the label, which then needs a width given.
                        implicitWidth: Theme.rem * 9
                        objectName: option.row.elementId
                        picked: option.row.picked
                        Accessible.name: option.row.label
                    }
                }
                Component {
                    id: toggle
                    Button {
                        size: "small"
                        elementId: option.row.elementId
                        text: option.row.toggleText
                        variant: option.row.on ? "primary" : "outline"
                        Accessible.checkable: true
                        Accessible.checked: option.row.on
                        onClicked: panel.setup.toggleOption(option.key)
                    }
                }
                Component {
                    id: number
                    RowLayout {
                        spacing: Theme.rem * 0.375
                        TextInput {
                            elementId: option.row.elementId
                            size: "small"
                            label: option.row.label
                            text: option.row.text
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            Layout.preferredWidth: Theme.rem * 4.5
                            onTextEdited: panel.setup.typeNumber(option.key, text)
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: option.row.hint
                            visible: text !== ""
                            color: Theme.muted
                            font.pixelSize: Theme.rem * 0.75
                        }
                    }
                }
            }
            Muted { text: option.row.description; font.pixelSize: Theme.rem * 0.75 }
            Text {
                textFormat: Text.PlainText
                objectName: "optionError"
                text: option.row.error
                visible: text !== ""
                color: Theme.red
                wrapMode: Text.Wrap
                font.pixelSize: Theme.rem * 0.8125
                Layout.fillWidth: true
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }

    // The house rules of this game.
    Heading { text: panel.setup.houseTitle }
    Repeater {
        model: panel.setup.houseRules
        delegate: ColumnLayout {
            id: rule
            required property string key
            required property var row
            Layout.fillWidth: true
            spacing: Theme.rem * 0.25
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.rem * 0.5
                Text {
                    textFormat: Text.PlainText
                    text: rule.row.label
                    color: Theme.ink
                    font.pixelSize: Theme.rem * 0.875
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                }
                Button {
                    visible: rule.row.kind === "toggle"
                    size: "small"
                    elementId: rule.row.elementId
                    text: rule.row.toggleText ?? ""
                    variant: rule.row.on ? "primary" : "outline"
                    Accessible.checkable: true
                    Accessible.checked: rule.row.on === true
                    onClicked: panel.setup.toggleHouseRule(rule.key)
                }
                Row {
                    visible: rule.row.kind === "choice"
                    spacing: Theme.rem * 0.25
                    Repeater {
                        model: rule.row.choices ?? []
                        delegate: Button {
                            required property var modelData
                            size: "small"
                            elementId: rule.row.elementId + "-" + modelData.index
                            text: modelData.label
                            variant: modelData.selected ? "primary" : "outline"
                            Accessible.checkable: true
                            Accessible.checked: modelData.selected
                            onClicked: panel.setup.pickHouseRule(rule.key, modelData.index)
                        }
                    }
                }
            }
            Muted { text: rule.row.description; font.pixelSize: Theme.rem * 0.75 }
            ColumnLayout {
                objectName: "keepQuestion"
                visible: rule.row.asking
                spacing: Theme.rem * 0.375
                Layout.fillWidth: true
                Text {
                    textFormat: Text.PlainText
                    text: rule.row.question ?? ""
                    color: Theme.ink
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.rem * 0.8125
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: Theme.rem * 0.375
                    Button {
                        elementId: "house-rule-always"
                        size: "small"
                        variant: "primary"
                        text: rule.row.alwaysText ?? ""
                        onClicked: panel.setup.keepHouseRule(true)
                    }
                    Button {
                        elementId: "house-rule-just-this"
                        size: "small"
                        variant: "outline"
                        text: rule.row.justThisText ?? ""
                        onClicked: panel.setup.keepHouseRule(false)
                    }
                }
            }
        }
    }

    // This month's AI play.
    Repeater {
        model: panel.setup.monthNotes
        delegate: Muted { required property string modelData; objectName: "monthNote"; text: modelData }
    }
}
