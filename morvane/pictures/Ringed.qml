import QtQuick

// A face or mark in a ring of the player's colour.
Rectangle {
    id: ring
    property real size: 40
    property color ringColor: "black"
    default property alias content: holder.data
    width: size
    height: size
    radius: 9999
    color: "transparent"
    border.width: 2
    border.color: ringColor

    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
