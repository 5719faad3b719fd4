import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// The kit's single-line text field. Up, Down, Enter, Escape and (when `takesTab`) Tab
// are offered first to whoever uses the field, as the signals moveUp, moveDown,
// enter, escaped and indentInline with the key event: a handler that sets
// `event.accepted` takes the key before the field sees it; otherwise the field and
// then its ancestors handle it as usual. A masked field shows bullets, and neither its
// text nor its length reaches the accessibility bus.
Basic.TextField {
    id: field
    property string placeholder: ""
    property string size: "default"
    property bool masked: false
    // Tab becomes the IndentInline action instead of moving the focus.
    property bool takesTab: false
    property string elementId: ""
    // The accessible name; the placeholder stands in when none is given.
    property string label: ""

    signal moveUp(var event)
    signal moveDown(var event)
    signal enter(var event)
    signal escaped(var event)
    signal indentInline(var event)

    readonly property bool small: size === "small"
    objectName: elementId
    // The style's placeholder guesses its format, and it can show a game's name from the
    // server: it gets its text only once it is plain, so no markup in it is ever drawn.
    property bool placeholderPlain: false
    Component.onCompleted: {
        for (let i = 0; i < children.length; ++i)
            if (children[i].textFormat !== undefined) children[i].textFormat = Text.PlainText
        placeholderPlain = true
    }
    placeholderText: placeholderPlain ? placeholder : ""
    placeholderTextColor: Theme.muted
    echoMode: masked ? Basic.TextField.Password : Basic.TextField.Normal
    passwordCharacter: "\u2022"
    inputMethodHints: masked ? (Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase) : Qt.ImhNone
    color: Theme.ink
    selectionColor: Theme.blue
    selectedTextColor: Theme.page
    selectByMouse: true
    font.pixelSize: Theme.rem * (small ? 0.8125 : 0.875)
    implicitHeight: Theme.rem * (small ? 1.75 : 2.25)
    implicitWidth: Theme.rem * 15
    leftPadding: Theme.rem * (small ? 0.5 : 0.75)
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: Basic.TextField.AlignVCenter
    // Faded only when disabled itself: a disabled ancestor draws its own look.
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.5

    Accessible.name: label !== "" ? label : placeholder
    Accessible.passwordEdit: masked
    MaskedText {
        field: field.masked ? field : null
        name: field.label !== "" ? field.label : field.placeholder
    }

    background: Box {
        radius: Theme.rem * 0.5
        color: Theme.surface
        borderWidth: 1
        borderColor: field.activeFocus ? Theme.blue : Theme.muted
        Rectangle {
            objectName: "focusRing"
            visible: field.activeFocus
            anchors.fill: parent
            anchors.margins: -2
            radius: Theme.rem * 0.5 + 2
            color: "transparent"
            border.width: 2
            border.color: Theme.blue
            opacity: 0.5
        }
    }

    Keys.priority: Keys.BeforeItem
    Keys.onPressed: (e) => {
        const plain = (e.modifiers & ~Qt.KeypadModifier) === 0
        if (!plain) return
        switch (e.key) {
        case Qt.Key_Up: field.moveUp(e); break
        case Qt.Key_Down: field.moveDown(e); break
        case Qt.Key_Return:
        case Qt.Key_Enter: field.enter(e); break
        case Qt.Key_Escape: field.escaped(e); break
        case Qt.Key_Tab:
            if (field.takesTab) field.indentInline(e)
            break
        default:
            break
        }
    }
}
