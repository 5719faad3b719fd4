import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One of the player's own open games: who is still awaited and for how long, the
// seats and rules, and for its starter the withdraw button and the computer offer.
Card {
    id: card
    property var openRow
    property var words
    property var logo  // the type's logo, when loaded
    readonly property string position: openRow.elementId.split("-").pop()
    signal withdrawn(string id)
    signal seated(string id, string strength)
    objectName: openRow.elementId
    label: openRow.name
    implicitHeight: column.implicitHeight + 1.5 * Theme.rem

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 0.75 * Theme.rem
        spacing: 0.5 * Theme.rem
        // The pill and the withdraw button stand beside the name while it keeps its
        // room, else under the lines (under the logo too when they need it).
        Item {
            id: top
            objectName: "waiting-open-row-" + card.position
            readonly property real gap: 0.75 * Theme.rem
            readonly property real extrasWidth: Math.ceil(extras.implicitWidth)
            readonly property bool extrasBeside: width - 44 - 2 * gap - extrasWidth
                >= Math.min(Math.ceil(Math.max(name.implicitWidth, status.implicitWidth)), 10 * Theme.rem)
            readonly property real linesBottom: Math.max(44, lines.implicitHeight)
            Layout.fillWidth: true
            implicitHeight: extrasBeside ? Math.max(linesBottom, extras.implicitHeight)
                                         : linesBottom + 0.5 * Theme.rem + extras.implicitHeight
            GameLogo {
                size: 44
                picture: card.logo
                seed: card.openRow.gameType
                label: card.openRow.name
            }
            ColumnLayout {
                id: lines
                x: 44 + top.gap
                width: top.width - x - (top.extrasBeside ? top.gap + top.extrasWidth : 0)
                spacing: 2
                Text {
                    id: name
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: card.openRow.name
                    color: Theme.ink
                    font.pixelSize: Theme.rem
                    font.weight: 600
                }
                Text {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    id: status
                    text: card.openRow.status
                    color: Theme.muted
                    font.pixelSize: 0.875 * Theme.rem
                }
                DetailLine {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    parts: card.openRow.details
                }
            }
            Row {
                id: extras
                x: top.extrasBeside ? top.width - top.extrasWidth
                                    : top.extrasWidth <= lines.width ? lines.x : 0
                y: top.extrasBeside ? 0 : top.linesBottom + 0.5 * Theme.rem
                spacing: 0.75 * Theme.rem
                Pill {
                    anchors.verticalCenter: parent.verticalCenter
                    label: card.openRow.pill
                    rgb: 0x1a62bf
                }
                Button {
                    visible: card.openRow.withdraw
                    elementId: "withdraw-open-" + card.position
                    size: "small"
                    variant: "outline"
                    text: card.words.withdraw
                    onClicked: card.withdrawn(card.openRow.id)
                }
            }
        }
        Flow {
            visible: card.openRow.offer !== ""
            Layout.fillWidth: true
            spacing: 0.5 * Theme.rem
            Text {
                textFormat: Text.PlainText
                height: Theme.rem * 1.75
                verticalAlignment: Text.AlignVCenter
                text: card.openRow.offer
                color: Theme.muted
                font.pixelSize: 0.875 * Theme.rem
            }
            Repeater {
                model: card.openRow.strengths
                Button {
                    required property var modelData
                    elementId: modelData.elementId
                    size: "small"
                    text: modelData.label
                    onClicked: card.seated(card.openRow.id, modelData.key)
                }
            }
        }
    }
}
