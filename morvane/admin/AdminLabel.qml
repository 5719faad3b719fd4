import QtQuick
import Morvane.Kit

// A section or column heading; `text` is the upper-cased heading C++ wrote.
Item {
    property alias text: label.text
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + Theme.rem * 0.75
    Accessible.role: Accessible.Heading
    Accessible.name: label.text
    Text {
        id: label
        y: Theme.rem * 0.75
        width: parent.width
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: Theme.rem * 0.75
        font.weight: Font.DemiBold
        color: Theme.muted
    }
}
