import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// One choice of several, drawn as the kit's small button (the chosen one filled in the
// accent, or with `quiet` the others bare and the chosen one as a plain button), heard
// as a radio button that is checked while `chosen`. The owner keeps which is chosen
// and stores what a click asks for; the button keeps no state.
Basic.RadioButton {
    id: choice
    property bool chosen: false
    property bool quiet: false
    property string elementId: ""
    // The name of the choices' group: a screen reader says it after the choice, so
    // "System" under Language and under Appearance are told apart.
    property string groupLabel: ""

    objectName: elementId
    checkable: false
    checked: chosen
    autoExclusive: false
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    implicitHeight: Theme.rem * 1.75
    leftPadding: Theme.rem * 0.75
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    font.pixelSize: Theme.rem * 0.8125
    font.weight: 600
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.5
    indicator: null

    Accessible.name: text
    Accessible.description: groupLabel
    Accessible.checkable: true
    Accessible.checked: chosen
    // Qt Quick writes checkable over it once a screen reader listens, as the radio
    // keeps no state of its own; it is said again.
    Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
    Accessible.onPressAction: if (choice.enabled) choice.clicked()

    function wash(base, amount) {
        return Qt.tint(base, Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, amount))
    }
    readonly property real press: down ? 0.2 : hovered || (quiet && chosen) ? 0.12 : 0
    readonly property bool filled: chosen && !quiet

    contentItem: Text {
        text: choice.text
        textFormat: Text.PlainText
        font: choice.font
        color: choice.filled ? Theme.page : Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Box {
        implicitHeight: choice.implicitHeight
        radius: Math.min(Theme.rem * 0.5, height / 2)
        color: choice.filled ? (choice.press > 0 ? choice.wash(Theme.amber, choice.press) : Theme.amber)
               : !choice.quiet || choice.chosen ? choice.wash(Theme.well, choice.press / 2)
               : choice.press > 0 ? choice.wash(Theme.well, choice.press / 2 - 0.06) : "transparent"
        borderWidth: choice.filled || (choice.quiet && !choice.chosen) ? 0 : 1
        borderColor: Theme.line
        Rectangle {
            objectName: "focusRing"
            visible: choice.activeFocus
            anchors.fill: parent
            anchors.margins: -3
            radius: Math.min(Theme.rem * 0.5, choice.height / 2) + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.blue
        }
    }
    // Enter chooses as Space does.
    Keys.onReturnPressed: (e) => { if (!e.isAutoRepeat) choice.clicked() }
    Keys.onEnterPressed: (e) => { if (!e.isAutoRepeat) choice.clicked() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
