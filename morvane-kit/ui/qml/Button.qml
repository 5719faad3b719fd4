import QtQuick
import QtQuick.Controls.Basic as Basic
import Morvane.Kit

// The kit's button. Variants: "primary", "default", "outline", "ghost", "danger" and
// "link"; sizes "default" and "small". A loading button shows a spinner in place of
// its label, keeps its width and takes no clicks, from the pointer, the keyboard or
// assistive technology. Enter and Space activate it; a left press does not take the
// focus, as with the kit's reachable elements. `highlighted` draws the hovered look
// for a button that stands for something open or chosen.
Basic.Button {
    id: button
    property string variant: "default"
    property string size: "default"
    property bool disabled: false
    property bool loading: false
    // One of the kit's icons by name, tinted like the label.
    property string iconName: ""
    // Shown on hover; also the accessible name of a button without a label.
    property string tip: ""
    // The name on the bus when the text alone does not tell alike buttons apart.
    property string spoken: ""
    // The element id; pages and tests find the button by it.
    property string elementId: ""
    property real radius: Theme.rem * 0.5

    readonly property bool small: size === "small"
    readonly property bool hot: (hovered || highlighted) && !loading
    readonly property bool link: variant === "link"
    readonly property bool filled: variant === "primary" || variant === "danger"
    readonly property color strong: variant === "danger" ? Theme.red : Theme.amber
    // A wash in the ink colour: darker in light mode, lighter in dark mode.
    function wash(base, amount) {
        return Qt.tint(base, Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, amount))
    }
    readonly property color fill: {
        const press = down && !loading ? 0.2 : hot ? 0.12 : 0
        if (filled) return press > 0 ? wash(strong, press) : strong
        if (variant === "default") return wash(Theme.well, press / 2)
        if (link) return "transparent"
        return press > 0 ? wash(Theme.well, press / 2 - 0.06) : "transparent"
    }
    readonly property color ink: filled ? Theme.page : link ? Theme.blue : Theme.ink

    objectName: elementId
    enabled: !disabled
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    implicitHeight: link ? implicitContentHeight + 4 : Theme.rem * (small ? 1.75 : 2.25)
    leftPadding: link ? 2 : Theme.rem * (iconOnly ? (small ? 0.375 : 0.5) : small ? 0.75 : 1)
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    readonly property bool iconOnly: text === "" && iconName !== ""
    implicitWidth: Math.max(implicitHeight * (iconOnly ? 1 : 0), implicitContentWidth + leftPadding + rightPadding)
    font.pixelSize: Theme.rem * (small ? 0.8125 : 0.875)
    font.weight: 600
    // Faded only when disabled itself: a disabled ancestor draws its own look.
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.5

    Accessible.name: spoken !== "" ? spoken : text !== "" ? text : tip
    Accessible.description: text !== "" ? tip : ""

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.rem * 0.375
            // Hidden, not removed, while loading: the button keeps its width.
            opacity: button.loading ? 0 : 1
            Icon {
                objectName: "buttonIcon"
                visible: button.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: button.iconName
                color: button.ink
            }
            Text {
                objectName: "buttonLabel"
                visible: button.text !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                // Labels carry players' names.
                textFormat: Text.PlainText
                font.family: button.font.family
                font.pixelSize: button.font.pixelSize
                font.weight: button.font.weight
                font.underline: button.link && button.hot
                color: button.ink
            }
        }
        Icon {
            objectName: "buttonSpinner"
            visible: button.loading
            anchors.centerIn: parent
            width: 16
            height: 16
            name: "spinner"
            color: button.ink
            RotationAnimator on rotation {
                running: button.loading && button.visible
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
    }

    background: Box {
        implicitHeight: button.implicitHeight
        radius: Math.min(button.radius, height / 2)
        color: button.fill
        borderWidth: button.variant === "default" || button.variant === "outline" ? 1 : 0
        // The outline stands out more than the default button's hairline.
        borderColor: button.variant === "outline" ? Qt.rgba(Theme.muted.r, Theme.muted.g, Theme.muted.b, 0.7) : Theme.line
        Rectangle {
            objectName: "focusRing"
            visible: button.activeFocus
            anchors.fill: parent
            anchors.margins: -3
            radius: Math.min(button.radius, button.height / 2) + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.blue
        }
    }

    // Enter activates as Space does, on release and without modifiers.
    property int armed: 0
    Keys.onPressed: (e) => {
        const activating = e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space
        if (!activating) return
        if (button.loading) { e.accepted = true; return }
        if (e.key !== Qt.Key_Space && (e.modifiers & ~Qt.KeypadModifier) === 0) {
            if (!e.isAutoRepeat) button.armed = e.key
            e.accepted = true
        }
    }
    Keys.onReleased: (e) => {
        if (button.loading && (e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space)) {
            e.accepted = true
            return
        }
        if (e.key === button.armed && !e.isAutoRepeat) {
            button.armed = 0
            e.accepted = true
            button.clicked()
        }
    }
    onLoadingChanged: armed = 0
    Accessible.onPressAction: if (button.enabled && !button.loading) button.clicked()

    HoverHandler {
        enabled: button.enabled && !button.loading
        cursorShape: Qt.PointingHandCursor
    }
    // Takes every press while loading, so the button underneath sees none.
    MouseArea {
        anchors.fill: parent
        enabled: button.loading
        acceptedButtons: Qt.AllButtons
    }
    Tip {
        objectName: "buttonTip"
        describes: false
        look: ({ text: button.tip, maxWidth: 0 })
        visible: button.tip !== "" && button.hovered && !button.loading
    }
}
