import QtQuick

// One croft square of a crop code: its fill, its edge (full on an empty square, faint
// on a drawn one) and, when asked, the crop's pattern of small rounded marks.
Rectangle {
    id: square
    property int code: 0
    property bool patterned: true
    property color empty: "#e8e0cc"
    property color edge: "#b5a687"
    readonly property var fills: ["", "#8dbf5a", "#e2b94b", "#7e5ba6", "#3f7a43", "#5fa8c9", "#a0522d", "#8a8478"]
    radius: Math.max(0.12 * width, 1)
    color: code > 0 && code < 8 ? fills[code] : empty
    border.width: 1
    border.color: Qt.alpha(edge, code === 0 ? 1 : 0.5)

    component Mark: Rectangle {
        property real w: 0
        property real h: 0
        width: w; height: h
        radius: Math.min(w, h) / 2
    }

    Item {
        anchors.centerIn: parent
        visible: square.patterned
        width: pattern.implicitWidth; height: pattern.implicitHeight
        Loader {
            id: pattern
            readonly property real s: square.width
            sourceComponent: [null, null, barley, kale, woodlot, water, bracken, cairn][square.code] || null
        }
    }

    Component {
        id: barley
        Row {
            spacing: 0.14 * square.width
            Repeater { model: 3; Mark { w: 0.08 * square.width; h: 0.6 * square.width; color: Qt.alpha("#fff3c4", 0.55) } }
        }
    }
    Component { id: kale; Mark { w: 0.36 * square.width; h: w; color: Qt.alpha("#3d2559", 0.55) } }
    Component { id: woodlot; Mark { w: 0.5 * square.width; h: w; color: Qt.alpha("#1f4422", 0.55) } }
    Component {
        id: water
        Column {
            spacing: 0.12 * square.width
            Mark { anchors.horizontalCenter: parent.horizontalCenter; w: 0.5 * square.width; h: 0.07 * square.width; color: Qt.alpha("#e8f6fc", 0.7) }
            Mark { anchors.horizontalCenter: parent.horizontalCenter; w: 0.36 * square.width; h: 0.07 * square.width; color: Qt.alpha("#e8f6fc", 0.7) }
        }
    }
    Component {
        id: bracken
        Row {
            spacing: 0.1 * square.width
            Repeater { model: 3; Mark { w: 0.14 * square.width; h: w; color: Qt.alpha("#3a1a0c", 0.55) } }
        }
    }
    Component {
        id: cairn
        Column {
            Mark { anchors.horizontalCenter: parent.horizontalCenter; w: 0.26 * square.width; h: 0.2 * square.width; color: "#5e594f" }
            Row {
                spacing: 0.04 * square.width
                Mark { w: 0.3 * square.width; h: 0.22 * square.width; color: "#5e594f" }
                Mark { w: 0.3 * square.width; h: 0.22 * square.width; color: "#6f695e" }
            }
        }
    }
}
