import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The friends page's add-friend panel: the search input, the note or heading that
// fits, and one row per listed player with the buttons of their relation. Friends'
// rows open on a click; every other click is a button's.
ColumnLayout {
    id: panel
    required property AddFriend addFriend
    spacing: 0.5 * Theme.rem

    TextInput {
        id: field
        elementId: "add-friend-search"
        size: "small"
        placeholder: panel.addFriend.placeholder
        Layout.fillWidth: true
        Component.onCompleted: text = panel.addFriend.text
        // Enter does nothing here: only changes of the text search.
        onTextEdited: panel.addFriend.edited(text)
    }
    Connections {
        target: panel.addFriend
        function onTextSet() { if (field.text !== panel.addFriend.text) field.text = panel.addFriend.text }
    }
    Text {
        objectName: "add-friend-none"
        visible: text !== ""
        text: panel.addFriend.noPlayerText
        textFormat: Text.PlainText
        color: Theme.muted
        font.pixelSize: 0.875 * Theme.rem
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "add-friend-played-with"
        visible: text !== ""
        text: panel.addFriend.playedWithText
        textFormat: Text.PlainText
        color: Theme.muted
        font.pixelSize: 0.75 * Theme.rem
        topPadding: 0.25 * Theme.rem
        Layout.fillWidth: true
        elide: Text.ElideRight
    }
    Repeater {
        model: panel.addFriend.rows
        delegate: Reach {
            id: reach
            // The model's key is the row's rowKey: Reach has a key of its own.
            required property var row
            objectName: "reach-" + row.elementId
            key: row.open ? row.reachKey : ""
            label: row.name
            role: row.open ? Accessible.Button : Accessible.Grouping
            taps: row.open
            Layout.fillWidth: true
            implicitHeight: frame.implicitHeight
            onActivated: if (row.open) panel.addFriend.rowClicked(row.rowKey)

            HoverHandler { id: hover; enabled: reach.row.open; cursorShape: Qt.PointingHandCursor }
            // The frame reaches 8 px past the panel on both sides, as the friend rows do.
            Rectangle {
                x: -8
                width: parent.width + 16
                height: parent.height
                radius: 0.5 * Theme.rem
                color: hover.hovered ? Theme.well : "transparent"
            }
            ColumnLayout {
                id: frame
                objectName: reach.row.elementId
                width: reach.width
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 0.5 * Theme.rem
                    // The person takes the free width; a row laid out in it keeps a
                    // lone name at the left.
                    Item {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.minimumHeight: 42
                        implicitHeight: named.implicitHeight
                        FriendNamedRow {
                            id: named
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            friendId: reach.row.playerId
                            name: reach.row.name
                            line: reach.row.line
                            picture: panel.addFriend.pictureOf(reach.row.playerId, panel.addFriend.drawn)
                        }
                    }
                    Row {
                        visible: reach.row.buttons.length > 0
                        spacing: 0.25 * Theme.rem
                        Layout.alignment: Qt.AlignVCenter
                        Repeater {
                            model: reach.row.buttons
                            delegate: Button {
                                required property var modelData
                                anchors.verticalCenter: parent.verticalCenter
                                elementId: modelData.elementId
                                size: "small"
                                variant: modelData.variant
                                text: modelData.label
                                spoken: modelData.spoken
                                disabled: modelData.disabled
                                onClicked: if (!modelData.disabled) panel.addFriend.buttonClicked(reach.row.rowKey, modelData.verb)
                            }
                        }
                    }
                }
                Loader {
                    Layout.fillWidth: true
                    active: reach.row.seat
                    visible: active
                    sourceComponent: FriendSeatLine {
                        gameId: reach.row.seatGame
                        title: reach.row.seatTitle
                        summary: reach.row.seatSummary
                        details: reach.row.seatDetails
                        takeText: panel.addFriend.takeText
                        whose: reach.row.name ?? ""
                        onTake: panel.addFriend.takeClicked(reach.row.rowKey)
                    }
                }
            }
        }
    }
}
