import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// A seat's label over its face-up cards.
ColumnLayout {
    id: root
    default property alias label: labelHolder.data
    property alias cards: cardsHolder.data
    spacing: Theme.rem * 0.25

    Item {
        id: labelHolder
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }
    Item {
        id: cardsHolder
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: children.length > 0 ? children[0].width : 0
        implicitHeight: children.length > 0 ? children[0].height : 0
    }
}
