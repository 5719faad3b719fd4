import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// One seat's card. Every value comes from the screen's row for the seat; the card
// draws it and hands presses back. Buttons inside stop the press from reaching the card.
Item {
    id: seat
    required property var row
    required property GameScreenModel screen
    readonly property bool compact: row.compact === true
    // The pulse's progress through its 2-second cycle, stepped at most 30 times a second.
    property real progress: 0
    property real since: 0
    readonly property real pad: compact ? 8 : 12
    implicitHeight: content.implicitHeight + 2 * pad
    objectName: "player-" + row.id
    // What the card's room decides (the pill, "(you)" after the own name) comes while
    // the screen's layout arranges itself, and a change inside a layout's arranging is
    // lost: the name's line takes it up right after.
    property bool pillShown: false
    property string nameShown: ""
    function takeRoom() {
        pillShown = row.pill === true
        nameShown = row.suffix !== "" ? row.name + " " + row.suffix : row.name
    }
    onRowChanged: Qt.callLater(takeRoom)
    Component.onCompleted: takeRoom()

    FrameAnimation {
        running: seat.row.glow === 2
        onRunningChanged: { seat.progress = 0; seat.since = 0 }
        onTriggered: {
            seat.since += frameTime
            if (seat.since < 1 / 30) return
            seat.progress = (seat.progress + seat.since / 2) % 1
            seat.since = 0
        }
    }

    // The glow needs room around the box: at its strongest it reaches its spread and
    // blur past the edge (5 + 18 px); with less, it is cut square at the room's edge.
    Card {
        id: card
        anchors.fill: parent
        anchors.margins: -margin
        margin: 24
        borderColor: seat.row.onTurn ? Theme.amber : Theme.line
        // The screen goes a moment before its cards when the game closes.
        shadows: !seat.screen ? [] : seat.row.glow === 2 ? seat.screen.seat_glow(seat.screen.pulse_at(seat.progress))
               : seat.row.glow === 1 ? seat.screen.seat_glow(seat.row.glowStrength) : []
        label: seat.row.name
    }
    Item {
        anchors.fill: parent
        clip: true
        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.topMargin: seat.pad
            anchors.bottomMargin: seat.pad
            anchors.leftMargin: seat.compact ? 8 : 16
            anchors.rightMargin: seat.compact ? 8 : 16
            spacing: 2

            RowLayout {
                spacing: seat.compact ? 8 : 12
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.alignment: Qt.AlignVCenter
                Loader {
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    sourceComponent: seat.row.computer ? computerFace : personFace
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        spacing: 0.5 * Theme.rem
                        // The name, with "(you)" after the own one; it takes the line's
                        // room and goes on to a second line before it elides.
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            text: seat.nameShown
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem
                            font.weight: 600
                            color: Theme.ink
                        }
                        // Introduces the AI characters; the press goes no further.
                        Button {
                            visible: seat.row.aiCharacter === true
                            elementId: "characters-who-" + seat.row.seat
                            variant: "link"
                            size: "small"
                            text: seat.screen?.seatWords.who ?? ""
                            onClicked: whoDialog.open()
                        }
                        Button {
                            visible: seat.row.viewLabel !== ""
                            elementId: "view-seat-" + seat.row.seat
                            size: "small"
                            variant: seat.row.viewOn ? "primary" : "outline"
                            text: seat.row.viewLabel
                            onClicked: if (!seat.row.viewOn) seat.screen.view_seat_pressed(seat.row.seat)
                        }
                        Pill {
                            visible: seat.pillShown
                            label: seat.screen?.seatWords.yourTurn ?? ""
                            rgb: 0xf0a13a
                        }
                        OnlineDot { visible: seat.row.present === true }
                        Text {
                            textFormat: Text.PlainText
                            visible: seat.row.present === true && !seat.compact
                            text: seat.row.presence
                            font.pixelSize: 0.75 * Theme.rem
                            color: Theme.muted
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        visible: seat.row.detail !== "" && !seat.row.opened
                        text: seat.row.detail
                        textFormat: Text.PlainText
                        // The figures go on to more lines rather than be cut.
                        elide: Text.ElideRight
                        maximumLineCount: 3
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        font.pixelSize: seat.compact ? 12 : 0.875 * Theme.rem
                        color: Theme.muted
                    }
                    Flow {
                        Layout.fillWidth: true
                        visible: seat.row.opened === true
                        spacing: 0.25 * Theme.rem
                        Button {
                            id: befriendButton
                            visible: seat.row.befriendButton === true
                            elementId: "befriend-" + seat.row.id
                            size: "small"
                            text: seat.row.befriendLabel
                            disabled: !seat.row.befriendEnabled
                            loading: seat.row.befriendLoading === true
                            onClicked: seat.screen.befriend(seat.row.id)
                        }
                        Text {
                            textFormat: Text.PlainText
                            visible: seat.row.reportedLabel === true
                            // Level with the button beside it.
                            height: befriendButton.visible ? befriendButton.height : implicitHeight
                            verticalAlignment: Text.AlignVCenter
                            text: seat.screen?.seatWords.reported ?? ""
                            font.pixelSize: 0.75 * Theme.rem
                            color: Theme.muted
                        }
                        Button {
                            visible: seat.row.reportButton === true
                            elementId: "report-" + seat.row.id
                            size: "small"
                            variant: "outline"
                            text: seat.screen?.seatWords.report ?? ""
                            onClicked: seat.screen.report_pressed(seat.row.id)
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: seat.row.requestSent === true
                        text: seat.screen?.seatWords.requestSent ?? ""
                        font.pixelSize: 0.75 * Theme.rem
                        color: Theme.muted
                    }
                }
            }
        }
    }

    // The card itself opens its action row (or leaves a seat's view); it sits under
    // the buttons, which take their own presses.
    Reach {
        anchors.fill: parent
        z: -1
        visible: seat.row.pressable === true
        key: "reach-player-" + seat.row.id
        label: seat.row.name
        onActivated: seat.screen.seat_pressed(seat.row.id)
    }
    ContextDropdown {
        anchors.fill: parent
        z: -2
        visible: !seat.row.computer
        build: function(w) { return seat.screen.seat_dropdown(seat.row.id) }
    }

    Component {
        id: personFace
        Face { name: seat.row.faceName; size: 22 }
    }
    Component {
        id: computerFace
        ComputerMark { size: 22 }
    }
    CharactersDialog {
        id: whoDialog
        words: seat.screen?.seatWords.characters ?? ({})
    }
}
