import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The moves log: the other players' turns since the player's last move, the last three
// fading towards the top while folded; a turn with single moves opens under its line;
// the more line starts the replay where the log begins.
Card {
    id: log
    property GameScreenModel screen: null
    label: screen ? screen.log.title : ""
    objectName: "moves-log"
    implicitHeight: lines.implicitHeight + 12

    ColumnLayout {
        id: lines
        x: 16
        y: 6
        width: log.width - 32
        spacing: 0
        Repeater {
            model: log.screen ? log.screen.logLines : null
            delegate: Reach {
                id: line
                required property var row
                readonly property bool turn: row.kind === "turn"
                readonly property bool more: row.kind === "more"
                objectName: row.id
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                key: turn && row.opens ? "reach-" + row.id : more ? "reach-log-more" : ""
                taps: turn && row.opens || more
                label: text.text
                role: turn && !row.opens ? Accessible.StaticText : Accessible.Button
                checkable: turn && row.opens
                checked: turn && row.open
                opacity: turn ? row.opacity : 1
                onActivated: {
                    if (more) log.screen.log_more()
                    else if (turn && row.opens) log.screen.log_turn(row.turn)
                }
                HoverHandler { cursorShape: line.taps ? Qt.PointingHandCursor : Qt.ArrowCursor }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: line.row.kind === "move" ? 1.5 * Theme.rem : 0
                    spacing: 0.5 * Theme.rem
                    Rectangle {
                        visible: line.turn && line.row.mark !== undefined && line.row.mark !== null
                        readonly property var look: visible ? line.row.mark : null
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        Layout.alignment: Qt.AlignVCenter
                        radius: look ? Math.min(look.radius, 8) : 8
                        color: look ? look.fill : "transparent"
                        border.width: look ? look.borderWidth : 0
                        border.color: look ? look.border : "transparent"
                    }
                    Text {
                        id: text
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        Layout.minimumWidth: 0
                        Layout.alignment: Qt.AlignVCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: line.row.text
                        color: line.more ? Theme.amber : line.turn ? Theme.ink : Theme.muted
                        font.pixelSize: Theme.rem * (line.turn ? 0.875 : 0.75)
                    }
                    Icon {
                        visible: line.turn && line.row.opens
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        Layout.alignment: Qt.AlignVCenter
                        name: line.row.open ? "chevron-down" : "chevron-right"
                        color: Theme.muted
                    }
                    Button {
                        visible: line.turn && line.row.fold !== ""
                        elementId: visible ? "log-fold" : ""
                        Layout.alignment: Qt.AlignVCenter
                        Layout.preferredHeight: 20
                        variant: "ghost"
                        size: "small"
                        text: line.row.fold || ""
                        onClicked: log.screen.log_fold()
                    }
                }
            }
        }
    }
}
