import QtQuick
import Morvane.Kit

// Every kit control in its states, for the gallery shots and the accessibility walk.
Rectangle {
    id: gallery
    width: 1040
    height: 780
    color: Theme.page
    property alias dialog: dialog

    readonly property var variants: ["primary", "default", "outline", "ghost", "danger", "link"]
    readonly property var states: ["plain", "hovered", "disabled", "loading"]

    component Caption: Text {
        textFormat: Text.PlainText
        color: Theme.muted
        font.pixelSize: Theme.rem * 0.75
        font.weight: 600
    }

    Column {
        x: 24
        y: 20
        spacing: 10
        Row {
            spacing: 12
            Caption { width: 72; text: "" }
            Repeater {
                model: 2
                Row {
                    required property int index
                    spacing: 12
                    Repeater {
                        model: gallery.states
                        Caption {
                            required property string modelData
                            width: 100
                            text: modelData + (index === 1 ? " · small" : "")
                        }
                    }
                }
            }
        }
        Repeater {
            model: gallery.variants
            Row {
                id: line
                required property string modelData
                spacing: 12
                Caption { width: 72; height: 36; verticalAlignment: Text.AlignVCenter; text: line.modelData }
                Repeater {
                    model: ["default", "small"]
                    Row {
                        id: sized
                        required property string modelData
                        spacing: 12
                        Repeater {
                            model: gallery.states
                            Item {
                                required property string modelData
                                width: 100
                                height: 36
                                Button {
                                    anchors.verticalCenter: parent.verticalCenter
                                    elementId: "button-" + line.modelData + "-" + sized.modelData + "-" + parent.modelData
                                    text: line.modelData.charAt(0).toUpperCase() + line.modelData.slice(1)
                                    variant: line.modelData
                                    size: sized.modelData
                                    highlighted: parent.modelData === "hovered"
                                    disabled: parent.modelData === "disabled"
                                    loading: parent.modelData === "loading"
                                }
                            }
                        }
                    }
                }
            }
        }
        Row {
            spacing: 12
            Caption { width: 72; height: 36; verticalAlignment: Text.AlignVCenter; text: "icons" }
            Button { elementId: "button-icon"; text: "Search"; iconName: "search"; variant: "outline" }
            Button { elementId: "button-round"; iconName: "check"; tip: "Done"; radius: 9999; variant: "primary" }
            Button { elementId: "button-round-ghost"; iconName: "chevron-down"; tip: "More"; radius: 9999; variant: "ghost"; size: "small" }
        }
    }

    Column {
        x: 24
        y: 440
        spacing: 12
        Caption { text: "text inputs" }
        Row {
            spacing: 12
            TextInput { elementId: "input-empty"; placeholder: "Search players"; label: "Search" }
            TextInput {
                id: chosen
                elementId: "input-selected"
                label: "Display name"
                text: "Marguerite"
                persistentSelection: true
                Component.onCompleted: select(0, 6)
            }
        }
        Row {
            spacing: 12
            TextInput { elementId: "input-masked"; label: "Password"; masked: true; text: "hunter22" }
            TextInput { elementId: "input-small"; size: "small"; width: 160; placeholder: "Code"; label: "Code" }
        }
        Caption { text: "choices"; topPadding: 8 }
        Row {
            spacing: 24
            Column {
                spacing: 12
                Checkbox { elementId: "checkbox-on"; text: "Show hints"; checked: true }
                Checkbox { elementId: "checkbox-off"; text: "Quiet table" }
            }
            Column {
                spacing: 12
                Switch { elementId: "switch-on"; text: "Sounds"; checked: true }
                Switch { elementId: "switch-off"; text: "Animations" }
            }
            RadioGroup {
                elementId: "radio"
                label: "Computer speed"
                choices: ["Calm", "Brisk", "Instant"]
                current: 1
            }
        }
    }

    Item {
        id: spot
        x: 520
        y: 430
        width: 500
        height: 330
        Dialog {
            id: dialog
            elementId: "dialog"
            parent: spot
            modal: false
            title: "Delete this game?"
            text: "The moves and the chat of this game are removed for good. The other players keep their copy."
            buttons: [{ key: "dialog-keep", label: "Keep", cancel: true },
                      { key: "dialog-delete", label: "Delete", variant: "danger" }]
        }
    }
}
