import QtQuick

// The fixed column of a table row that holds a stacked bar: 130 px, 16 px on its left.
Item {
    default property alias content: inner.data
    implicitWidth: 130
    implicitHeight: inner.children.length > 0 ? inner.children[0].implicitHeight : 0
    Item {
        id: inner
        x: 16
        width: parent.width - 16
        height: parent.height
    }
}
