import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane.Cards

// A seat's label over its small face-down hand.
ColumnLayout {
    id: root
    property int count: 0
    property int design: 0
    property bool vertical: false
    property real cardWidth: 60
    default property alias label: holder.data
    spacing: Theme.rem * 0.25

    Item {
        id: holder
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }
    Hidden {
        Layout.alignment: Qt.AlignHCenter
        count: root.count
        design: root.design
        vertical: root.vertical
        cardWidth: root.cardWidth
    }
}
