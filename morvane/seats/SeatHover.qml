import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// Gives the element it fills a hover card: after the usual hover delay a card of the
// text's lines opens at the element's last laid-out bounds, inside the window. Without
// a text it does nothing.
Item {
    id: hover
    property string text: ""
    property int delay: 400
    readonly property bool shown: card.opened
    // The element's rectangle in the window, recorded at each layout.
    property rect bounds: Qt.rect(0, 0, 0, 0)
    anchors.fill: parent

    function record() {
        const p = hover.mapToItem(null, 0, 0)
        bounds = Qt.rect(p.x, p.y, hover.width, hover.height)
    }
    onXChanged: record()
    onYChanged: record()
    onWidthChanged: record()
    onHeightChanged: record()
    Component.onCompleted: record()

    function open() { if (hover.text !== "") card.open() }

    HoverHandler {
        id: pointer
        enabled: hover.text !== ""
        onHoveredChanged: if (hovered) wait.restart(); else { wait.stop(); card.close() }
    }
    Timer { id: wait; interval: hover.delay; onTriggered: hover.open() }

    Popup {
        id: card
        objectName: "seatHoverCard"
        parent: T.Overlay.overlay
        readonly property point at: parent ? SeatHovers.place(hover.bounds, Qt.size(width, height),
                                                              Qt.size(parent.width, parent.height))
                                           : Qt.point(0, 0)
        x: at.x
        y: at.y
        width: SeatHovers.cardWidth
        leftPadding: Theme.rem * 0.75
        rightPadding: Theme.rem * 0.75
        topPadding: Theme.rem * 0.5
        bottomPadding: Theme.rem * 0.5
        closePolicy: Popup.NoAutoClose
        focus: false
        background: Box {
            color: Theme.surface
            borderColor: Theme.line
            borderWidth: 1
            radius: Theme.rem * 0.375
            shadows: "medium"
        }
        contentItem: ColumnLayout {
            spacing: Theme.rem * 0.25
            Repeater {
                model: SeatHovers.lines(hover.text)
                Text {
                    required property string modelData
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.pixelSize: Theme.rem * 0.875
                    Layout.fillWidth: true
                }
            }
        }
    }
}
