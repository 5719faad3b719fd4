import QtQuick
import Morvane.Kit
import Morvane

// The keys of the stacked bars' colours.
Row {
    id: legend
    required property var keys
    spacing: Theme.rem
    Repeater {
        model: legend.keys
        Row {
            required property var modelData
            spacing: Theme.rem * 0.375
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 2
                color: Theme.rgb(modelData.rgb)
            }
            AdminNote {
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.NoWrap
                text: modelData.text
            }
        }
    }
}
