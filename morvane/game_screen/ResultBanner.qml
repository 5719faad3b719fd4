import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The result over the table: the title line, the offers of friendship after the game,
// and how to put it away. A press anywhere on it puts it away; the offers' buttons
// take their own presses.
Item {
    id: banner
    property GameScreenModel screen: null
    visible: screen !== null && screen.resultTitle !== ""

    Reach {
        id: box
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.rem, 420)
        height: column.implicitHeight + 2 * Theme.rem
        key: "result-banner"
        label: banner.screen ? banner.screen.resultTitle : ""
        onActivated: banner.screen.put_result_away()

        Card {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 24
            shadows: "large"
        }
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.rem
            spacing: 0.75 * Theme.rem
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: banner.screen ? banner.screen.resultTitle : ""
                textFormat: Text.PlainText
                font.pixelSize: 1.5 * Theme.rem
                font.weight: 700
                color: Theme.ink
            }
            Repeater {
                model: banner.screen ? banner.screen.afterOffers : []
                delegate: Loader {
                    required property var modelData
                    Layout.alignment: Qt.AlignHCenter
                    sourceComponent: modelData.sent ? sentLine : offerButton
                    Component {
                        id: offerButton
                        Button {
                            elementId: "befriend-after-" + modelData.id
                            size: "small"
                            text: modelData.label
                            loading: modelData.loading === true
                            onClicked: banner.screen.befriend(modelData.id)
                        }
                    }
                    Component {
                        id: sentLine
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.label
                            font.pixelSize: 0.875 * Theme.rem
                            color: Theme.muted
                        }
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: banner.screen ? banner.screen.seatWords.putAway : ""
                font.pixelSize: 0.75 * Theme.rem
                color: Theme.muted
            }
        }
    }
}
