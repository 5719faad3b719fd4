import QtQuick
import QtQuick.Controls
import Morvane.Kit
import Morvane

// The header's update button: games that need a newer app, or an offer.
Rectangle {
    id: button
    property var view
    objectName: view.buttonId
    visible: view.shown
    implicitWidth: row.implicitWidth + Theme.rem
    implicitHeight: 2 * Theme.rem
    radius: 0.5 * Theme.rem
    color: hover.hovered ? Theme.well : "transparent"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 0.375 * Theme.rem
        Text {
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
                anchors.centerIn: parent
                text: button.view.badge
                color: "#ffffff"
                font.pixelSize: 0.75 * Theme.rem
                font.weight: 700
            }
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.view.press() }
    ToolTip.visible: button.view.compact && hover.hovered
    ToolTip.text: button.view.label
}
