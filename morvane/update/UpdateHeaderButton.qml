import QtQuick
import Morvane.Kit
import Morvane

// The header's update button: games that need a newer app, or an offer. A ghost
// button of the kit whose content is the label, or the arrow when the header is
// narrow (the label is then the tip), and the count of games beside it.
Button {
    id: button
    property var view
    elementId: view.buttonId
    visible: view.shown
    variant: "ghost"
    size: "small"
    implicitHeight: 2 * Theme.rem
    leftPadding: 0.5 * Theme.rem
    rightPadding: 0.5 * Theme.rem
    text: view.label
    tip: view.compact ? view.label : ""
    onClicked: view.press()

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 0.375 * Theme.rem
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                visible: !button.view.compact
                text: button.view.label
                color: "#5AA9E6"
                font.pixelSize: 0.875 * Theme.rem
                font.weight: 600
            }
            Picture {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.view.compact
                width: Theme.rem
                height: Theme.rem
                source: ":/qt/qml/Morvane/assets/pictures/icons/arrow-down.svg"
                color: "#5AA9E6"
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.view.badge.length > 0
                implicitWidth: Math.max(height, badge.implicitWidth + 0.5 * Theme.rem)
                height: 1.125 * Theme.rem
                radius: 9999
                color: "#5AA9E6"
                Text {
                    id: badge
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: button.view.badge
                    color: "#ffffff"
                    font.pixelSize: 0.75 * Theme.rem
                    font.weight: 700
                }
            }
        }
    }
}
