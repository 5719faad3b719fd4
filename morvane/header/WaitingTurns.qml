import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../pictures"

// The list of games waiting for the player, hanging below the your-turn button
// (`place`). A press outside the place closes it.
Item {
    id: turns
    required property HeaderModel header
    required property Item place
    readonly property bool opened: pop.opened
    function open() { pop.open() }
    function close() { pop.close() }

    Basic.Popup {
        id: pop
        objectName: "waiting-turns"
        parent: turns.place
        y: turns.place.height + 4
        x: turns.place.width - width
        width: 320
        padding: 6
        margins: 8
        closePolicy: Basic.Popup.CloseOnPressOutsideParent | Basic.Popup.CloseOnEscape
        onClosed: if (turns.header.waitingOpen) turns.header.pressedOutside()
        background: Item {
            Box {
                anchors.fill: parent
                anchors.margins: -margin
                margin: 24
                color: Theme.surface
                borderColor: Theme.line
                borderWidth: 1
                radius: 12
                shadows: "large"
            }
        }
        contentItem: Column {
            spacing: 2
            ListView {
                id: turnList
                objectName: "waiting-turn-list"
                width: pop.availableWidth
                // The header lists a handful of games at most: all of them are in sight.
                height: contentHeight
                spacing: 2
                interactive: false
                reuseItems: true
                currentIndex: -1
                highlightFollowsCurrentItem: false
                keyNavigationEnabled: false
                model: turns.header.waitingRows
                delegate: Reach {
                    id: entry
                    required property var row
                    required property int index
                    objectName: row.elementId
                    width: pop.availableWidth
                    // A focused entry stays made, and Tab goes on in the list's order
                    // however its rows moved.
                    onActiveFocusChanged: if (activeFocus) {
                        turnList.currentIndex = index
                        ChildOrder.byY(turnList.contentItem)
                    }
                    height: 52
                    key: "reach-" + row.elementId
                    label: row.typeName + ", " + row.opponents + ", " + row.ago
                    taps: false
                    onActivated: turns.header.pressWaiting(row.index)
                    TapHandler { onPressedChanged: if (pressed) entry.activated() }
                    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: hover.hovered ? Theme.well : "transparent"
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: Theme.rem * 0.625
                        GameLogo {
                            size: 28
                            picture: turns.header.logoOf(entry.row.gameType, entry.row.logoKey)
                            seed: entry.row.gameType
                            label: entry.row.typeName
                        }
                        Column {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            Text {
                                width: parent.width
                                text: entry.row.typeName
                                textFormat: Text.PlainText
                                color: Theme.ink
                                font.pixelSize: Theme.rem * 0.875
                                font.weight: 600
                                elide: Text.ElideRight
                            }
                            Text {
                                width: parent.width
                                text: entry.row.opponents
                                textFormat: Text.PlainText
                                color: Theme.muted
                                font.pixelSize: Theme.rem * 0.8125
                                elide: Text.ElideRight
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: entry.row.ago
                            color: Theme.muted
                            font.pixelSize: Theme.rem * 0.75
                        }
                    }
                }
            }
            Reach {
                id: all
                objectName: "waiting-all"
                width: pop.availableWidth
                height: 36
                key: "reach-waiting-all"
                label: turns.header.waitingAll
                taps: false
                onActivated: turns.header.pressAll()
                TapHandler { onPressedChanged: if (pressed) all.activated() }
                HoverHandler { id: allHover; cursorShape: Qt.PointingHandCursor }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    text: turns.header.waitingAll
                    color: allHover.hovered ? Theme.amber : Theme.blue
                    font.pixelSize: Theme.rem * 0.875
                    font.weight: 600
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "waiting-keys"
                x: 8
                width: pop.availableWidth - 16
                text: turns.header.words.keys
                color: Theme.muted
                font.pixelSize: Theme.rem * 0.75
                wrapMode: Text.Wrap
                bottomPadding: 4
            }
        }
    }
}
