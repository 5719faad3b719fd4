import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The sign-in window's two panes: the brand pane (wordmark, pitch, showcase) and the
// form pane with the current screen's body and the version line. Every rule is the
// model's; this only draws it and forwards clicks, Enter and the inputs' edits.
Item {
    id: view
    property var model
    readonly property var w: model.words
    readonly property string screen: model.screen

    component Heading: ColumnLayout {
        property string title
        property string lead: ""
        Layout.fillWidth: true
        spacing: 0.25 * Theme.rem
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: parent.title
            color: Theme.ink
            font.pixelSize: 1.25 * Theme.rem
            font.weight: 700
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: parent.lead !== ""
            wrapMode: Text.Wrap
            text: parent.lead
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
        }
    }
    component Small: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Theme.muted
        font.pixelSize: 0.875 * Theme.rem
    }
    component Problem: Small {
        objectName: "sign-in-problem"
        visible: view.model.problem !== ""
        text: view.model.problem
        color: Theme.red
    }
    component Notice: Small {
        objectName: "sign-in-notice"
        visible: view.model.notice !== ""
        text: view.model.notice
    }
    component Field: ColumnLayout {
        id: field
        property string label
        property string hint: ""
        default property alias input: holder.data
        Layout.fillWidth: true
        spacing: 0.25 * Theme.rem
        Small { text: field.label }
        Item {
            id: holder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: field.hint !== ""
            wrapMode: Text.Wrap
            text: field.hint
            color: Theme.muted
            font.pixelSize: 0.75 * Theme.rem
        }
    }
    component EmailInput: TextInput {
        elementId: "email-input"
        width: parent ? parent.width : implicitWidth
        label: view.w.email
        placeholder: view.w.email_example
        text: view.model.email
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onTextEdited: view.model.edit_email(text)
        onEnter: (e) => { view.model.enter(); e.accepted = true }
        // The first field of its screen: typing starts here, and a screen reader says so.
        Component.onCompleted: forceActiveFocus()
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    Row {
        anchors.fill: parent

        // ---- brand pane
        Box {
            id: brand
            objectName: "brand-pane"
            width: parent.width / 2
            height: parent.height
            gradient: true
            gradientAngle: 160
            gradientStart: Theme.tint
            gradientEnd: Theme.page
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.line }
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 5 * Theme.rem
                spacing: 1.5 * Theme.rem
                Wordmark { height: 48; Layout.alignment: Qt.AlignHCenter }
                Text {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: 360
                    Layout.preferredWidth: Math.min(360, implicitWidth)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: view.w.about
                    color: Theme.muted
                    font.pixelSize: Theme.rem
                }
                ColumnLayout {
                    objectName: "showcase"
                    visible: view.model.hasShowcase
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0.75 * Theme.rem
                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 180 + 1.5 * Theme.rem
                        implicitHeight: implicitWidth
                        Box {
                            anchors.fill: parent
                            anchors.margins: -margin
                            margin: 40
                            radius: 52
                            color: Theme.surface
                            borderColor: Theme.line
                            borderWidth: 1
                            shadows: "large"
                        }
                        GameLogo {
                            anchors.centerIn: parent
                            size: 180
                            picture: view.model.showcaseLogo
                            seed: view.model.showcaseKey
                            label: view.model.showcaseName
                        }
                    }
                    Text {
                        objectName: "showcase-name"
                        Layout.alignment: Qt.AlignHCenter
                        textFormat: Text.PlainText
                        text: view.model.showcaseName
                        color: Theme.muted
                        font.pixelSize: 0.75 * Theme.rem
                    }
                }
            }
        }

        // ---- form pane
        Item {
            objectName: "form-pane"
            width: parent.width - brand.width
            height: parent.height

            Loader {
                id: body
                anchors.centerIn: parent
                width: 340
                sourceComponent: view.screen === "waiting" ? waiting
                               : view.screen === "check_email" ? checkEmail
                               : view.screen === "closed" ? closed
                               : view.screen === "forgot" ? forgotScreen
                               : view.screen === "forgot_sent" ? forgotSent
                               : start
            }
            Text {
                textFormat: Text.PlainText
                objectName: "version-line"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.rem
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.w.version
                color: Theme.muted
                font.pixelSize: 0.75 * Theme.rem
            }
        }
    }

    Component {
        id: start
        ColumnLayout {
            objectName: "start-screen"
            spacing: Theme.rem
            Box {
                Layout.fillWidth: true
                implicitHeight: tabs.implicitHeight + 0.5 * Theme.rem
                radius: 0.75 * Theme.rem
                color: Theme.surface
                borderColor: Theme.line
                borderWidth: 1
                RowLayout {
                    id: tabs
                    anchors.fill: parent
                    anchors.margins: 0.25 * Theme.rem
                    spacing: 0.25 * Theme.rem
                    Repeater {
                        model: [{ id: "tab-sign-in", creating: false, text: view.w["tab.sign_in"] },
                                { id: "tab-create-account", creating: true, text: view.w["tab.create_account"] }]
                        delegate: Reach {
                            id: tab
                            required property var modelData
                            readonly property bool chosen: view.model.creating === modelData.creating
                            objectName: "reach-" + modelData.id
                            key: objectName
                            label: modelData.text
                            role: Accessible.PageTab
                            checkable: true
                            checked: chosen
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            implicitHeight: tabText.implicitHeight + 0.75 * Theme.rem
                            onActivated: view.model.show_tab(modelData.creating)
                            Rectangle {
                                objectName: tab.modelData.id
                                anchors.fill: parent
                                radius: 0.5 * Theme.rem
                                color: tab.chosen ? Theme.well : "transparent"
                            }
                            Text {
                                id: tabText
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: tab.modelData.text
                                color: tab.chosen ? Theme.ink : Theme.muted
                                font.pixelSize: 0.875 * Theme.rem
                                font.weight: 600
                            }
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }
            }
            Small { objectName: "invited-address"; visible: view.model.creating; text: view.w.invited_address }
            Field { label: view.w.email; EmailInput {} }
            Field {
                label: view.model.creating ? view.w.choose_password : view.w.password
                hint: view.model.creating ? view.w.password_hint : ""
                TextInput {
                    elementId: "password-input"
                    width: parent.width
                    masked: true
                    label: view.model.creating ? view.w.choose_password : view.w.password
                    text: view.model.password
                    onTextEdited: view.model.edit_password(text)
                    onEnter: (e) => { view.model.enter(); e.accepted = true }
                }
            }
            RowLayout {
                visible: !view.model.creating
                Button {
                    elementId: "forgot-password"
                    variant: "ghost"
                    size: "small"
                    text: view.w.forgot
                    onClicked: view.model.forgot()
                }
            }
            Problem {}
            Button {
                elementId: "submit-password"
                variant: "primary"
                Layout.fillWidth: true
                loading: view.model.busy
                text: view.model.creating ? view.w.create_account : view.w.sign_in
                onClicked: view.model.submit()
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0.75 * Theme.rem
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.line }
                Text { text: view.w.or; color: Theme.muted; font.pixelSize: 0.75 * Theme.rem; textFormat: Text.PlainText }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.line }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                Repeater {
                    model: ["google", "apple"]
                    delegate: Button {
                        id: provider
                        required property string modelData
                        elementId: modelData
                        variant: "outline"
                        Layout.fillWidth: true
                        text: view.w["continue." + modelData]
                        onClicked: view.model.start(modelData)
                        contentItem: Row {
                            spacing: 0.5 * Theme.rem
                            Item {
                                width: 16
                                height: parent.height
                                Image {
                                    visible: provider.modelData === "apple"
                                    anchors.centerIn: parent
                                    width: 12
                                    height: 12
                                    sourceSize: Qt.size(24, 24)
                                    source: visible ? "image://assets/brand/apple-mark.svg?c=" + encodeURIComponent(Theme.ink.toString()) : ""
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    visible: provider.modelData !== "apple"
                                    anchors.centerIn: parent
                                    text: "G"
                                    color: Theme.ink
                                    font.weight: 700
                                    font.pixelSize: 0.875 * Theme.rem
                                }
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: provider.text
                                color: Theme.ink
                                font: provider.font
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: waiting
        ColumnLayout {
            objectName: "waiting-screen"
            spacing: 1.25 * Theme.rem
            Heading { title: view.w.waiting; lead: view.w.waiting_lead }
            Button {
                elementId: "cancel-sign-in"
                variant: "outline"
                Layout.fillWidth: true
                text: view.w.cancel
                onClicked: view.model.back()
            }
        }
    }

    Component {
        id: checkEmail
        ColumnLayout {
            objectName: "check-email-screen"
            spacing: Theme.rem
            Heading { title: view.w.check_email }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0.5 * Theme.rem
                Small { text: view.w.check_email_sent; color: Theme.ink }
                Small { text: view.w.check_email_lead }
            }
            Field {
                label: view.w.code
                TextInput {
                    elementId: "code-input"
                    width: parent.width
                    label: view.w.code
                    placeholder: view.w.code_example
                    text: view.model.code
                    onTextEdited: view.model.edit_code(text)
                    onEnter: (e) => { view.model.enter(); e.accepted = true }
                }
            }
            Notice {}
            Problem {}
            Button {
                elementId: "confirm-code"
                variant: "primary"
                Layout.fillWidth: true
                loading: view.model.busy
                text: view.w.create_account
                onClicked: view.model.confirm_code()
            }
            Button {
                elementId: "send-email-again"
                variant: "outline"
                Layout.fillWidth: true
                loading: view.model.busy
                text: view.w.send_again
                onClicked: view.model.send_again()
            }
            Button {
                elementId: "sign-in-after-email"
                variant: "link"
                Layout.fillWidth: true
                text: view.w.used_the_link
                onClicked: view.model.show_tab(false)
            }
        }
    }

    Component {
        id: closed
        ColumnLayout {
            objectName: "closed-screen"
            spacing: Theme.rem
            Heading { title: view.w.closed }
            Small { text: view.w.closed_lead }
            Box {
                objectName: "relay-box"
                visible: view.model.relay
                Layout.fillWidth: true
                implicitHeight: relay.implicitHeight + 1.5 * Theme.rem
                radius: 0.5 * Theme.rem
                color: Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.1)
                borderColor: Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.6)
                borderWidth: 1
                ColumnLayout {
                    id: relay
                    anchors.fill: parent
                    anchors.margins: 0.75 * Theme.rem
                    spacing: 0.25 * Theme.rem
                    Small { text: view.w.hide_my_email; color: Theme.ink; font.weight: 600 }
                    Small { text: view.w.share_my_email; color: Theme.ink }
                    Small { text: view.w.ask_again; font.pixelSize: 0.75 * Theme.rem }
                }
            }
            Button {
                elementId: "back-to-sign-in"
                variant: "outline"
                Layout.fillWidth: true
                text: view.w.back
                onClicked: view.model.back()
            }
        }
    }

    Component {
        id: forgotScreen
        ColumnLayout {
            objectName: "forgot-screen"
            spacing: Theme.rem
            Heading { title: view.w.forgot; lead: view.w.forgot_lead }
            Field { label: view.w.email; EmailInput {} }
            Problem {}
            Button {
                elementId: "send-reset-link"
                variant: "primary"
                Layout.fillWidth: true
                loading: view.model.busy
                text: view.w.send_link
                onClicked: view.model.send_reset()
            }
            Button {
                elementId: "back-from-forgot"
                variant: "outline"
                Layout.fillWidth: true
                text: view.w.back
                onClicked: view.model.back()
            }
        }
    }

    Component {
        id: forgotSent
        ColumnLayout {
            objectName: "forgot-sent-screen"
            spacing: Theme.rem
            Heading { title: view.w.check_email }
            Small { text: view.w.forgot_sent; color: Theme.ink }
            Notice {}
            Problem {}
            Button {
                elementId: "back-after-reset-link"
                variant: "primary"
                Layout.fillWidth: true
                text: view.w.back
                onClicked: view.model.back()
            }
            Button {
                elementId: "send-reset-again"
                variant: "outline"
                Layout.fillWidth: true
                loading: view.model.busy
                text: view.w.send_again
                onClicked: view.model.send_reset()
            }
        }
    }
}
