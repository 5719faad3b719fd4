import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The side panel's page: the rules with the tips card, the house rules in force and
// the rules text, or the chat's place.
Card {
    id: panel
    property GameScreenModel screen: null
    objectName: screen && screen.panel === 0 ? "panel-chat-page" : "panel-rules-page"
    label: screen ? (screen.panel === 0 ? screen.panelWords.chat : screen.panelWords.rules) : ""

    // The game's chat, from the moment its page shows.
    Loader {
        objectName: "chat-panel"
        visible: panel.screen !== null && panel.screen.panel === 0
        active: visible
        anchors.fill: parent
        sourceComponent: GameChatPanel { screen: panel.screen }
    }

    ColumnLayout {
        visible: panel.screen !== null && panel.screen.panel === 1
        anchors.fill: parent
        anchors.margins: 0.75 * Theme.rem
        spacing: 0.5 * Theme.rem

        RowLayout {
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: panel.screen ? panel.screen.panelWords.rules : ""
                color: Theme.ink
                font.pixelSize: Theme.rem
                font.weight: 600
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Button {
                elementId: "tips-show"
                visible: panel.screen !== null && panel.screen.panelWords.hasTips && !panel.screen.tipsShown
                size: "small"
                variant: "ghost"
                text: panel.screen ? panel.screen.panelWords.tips : ""
                onClicked: panel.screen.show_tips()
            }
        }
        TipsCard {
            visible: panel.screen !== null && panel.screen.tipsShown
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            content: panel.screen ? panel.screen.tips : ({title: "", gotIt: "", tips: []})
            onGotIt: panel.screen.tips_got_it()
        }
        Text {
            objectName: "house-rules"
            visible: text !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: panel.screen ? panel.screen.panelWords.houseRules : ""
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ScrollArea {
            objectName: "rules-panel"
            visible: panel.screen !== null && panel.screen.panelWords.hasRules
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            // The rules view's restricted rich text: nothing in it is fetched, and a
            // link goes to the screen, which opens only a trusted address.
            Text {
                objectName: "rules-text"
                width: parent ? parent.width : 0
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                // Rich text takes its link colour from a style sheet, not linkColor.
                text: panel.screen ? "<style>a { color: " + Theme.blue + "; }</style>" + panel.screen.panelWords.rulesText : ""
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                onLinkActivated: (link) => panel.screen.rules_link(link)
                Accessible.role: Accessible.StaticText
                Accessible.name: panel.screen ? panel.screen.panelWords.rulesPlain : ""
                HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
            }
        }
        Text {
            textFormat: Text.PlainText
            visible: panel.screen !== null && !panel.screen.panelWords.hasRules
            text: panel.screen ? panel.screen.panelWords.loadingRules : ""
            color: Theme.muted
            font.pixelSize: 0.875 * Theme.rem
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { Layout.fillHeight: true; visible: !panel.screen || !panel.screen.panelWords.hasRules }
    }
}
