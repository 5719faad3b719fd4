import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Morvane.Kit
import Morvane
import "../pictures"
import "../your_turn"

// The "Your turn" button with its count, its glow for each fresh turn, and the list
// of games waiting for the player that hangs below it. A press outside this place
// closes the list.
Item {
    id: place
    objectName: "your-turn-place"
    required property HeaderModel header
    // The count alone, the label in the tip.
    property bool compact: false
    readonly property TurnPulse pulse: header.pulse
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    Layout.alignment: Qt.AlignVCenter

    Item {
        objectName: place.pulse.animating ? place.pulse.elementId : ""
        anchors.fill: button
        z: -1
        Box {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 24
            radius: Theme.rem * 0.5
            shadows: place.pulse.shadows
        }
        FrameAnimation {
            running: place.pulse.animating
            onTriggered: place.pulse.frame()
        }
    }

    Button {
        id: button
        elementId: "your-turn"
        variant: "ghost"
        size: "small"
        text: place.header.words.yourTurn
        highlighted: pop.opened
        tip: place.compact ? text : ""
        onClicked: place.header.toggleWaiting()
        Accessible.name: text + " " + place.header.yourTurnCount
        contentItem: Row {
            spacing: Theme.rem * 0.375
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                visible: !place.compact
                text: button.text
                color: Theme.amber
                font.pixelSize: Theme.rem * 0.8125
                font.weight: 600
            }
            TurnBadge {
                objectName: "your-turn-count"
                anchors.verticalCenter: parent.verticalCenter
                count: place.header.yourTurnCount
            }
        }
    }

    readonly property bool wanted: header.waitingOpen && header.yourTurnShown
    onWantedChanged: wanted ? pop.open() : pop.close()
    Component.onCompleted: if (wanted) pop.open()

    Basic.Popup {
        id: pop
        objectName: "waiting-turns"
        parent: place
        y: place.height + 4
        x: place.width - width
        width: 320
        padding: 6
        margins: 8
        closePolicy: Basic.Popup.CloseOnPressOutsideParent | Basic.Popup.CloseOnEscape
        onClosed: if (place.header.waitingOpen) place.header.pressedOutside()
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
                id: turns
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
                model: place.header.waitingRows
                delegate: Reach {
                    id: entry
                    required property var row
                    required property int index
                    objectName: row.elementId
                    width: pop.availableWidth
                    // A focused entry stays made, and Tab goes on in the list's order
                    // however its rows moved.
                    onActiveFocusChanged: if (activeFocus) {
                        turns.currentIndex = index
                        ChildOrder.byY(turns.contentItem)
                    }
                    height: 52
                    key: "reach-" + row.elementId
                    label: row.typeName + ", " + row.opponents + ", " + row.ago
                    taps: false
                    onActivated: place.header.pressWaiting(row.index)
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
                            picture: place.header.logoOf(entry.row.gameType, entry.row.logoKey)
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
                label: place.header.waitingAll
                taps: false
                onActivated: place.header.pressAll()
                TapHandler { onPressedChanged: if (pressed) all.activated() }
                HoverHandler { id: allHover; cursorShape: Qt.PointingHandCursor }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    text: place.header.waitingAll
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
                text: place.header.words.keys
                color: Theme.muted
                font.pixelSize: Theme.rem * 0.75
                wrapMode: Text.Wrap
                bottomPadding: 4
            }
        }
    }
}
