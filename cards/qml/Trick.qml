import QtQuick
import Morvane.Kit
import Morvane.Cards

// The trick in the middle of the table: each card towards the seat that laid it, the
// card taking the trick in an amber border, the newest one glowing, seat dots on the
// cards when asked for, and each card's explanation as its tooltip.
Item {
    id: root
    property var look            // a trickLook; none while the table is not ready
    width: root.look?.width ?? 0
    height: root.look?.height ?? 0

    Repeater {
        model: root.look?.cards ?? []
        Item {
            x: modelData.placed.x
            y: modelData.placed.y
            width: modelData.placed.picture.width
            height: modelData.placed.picture.height
            opacity: modelData.opacity
            // Read out by its face; the tooltip describes it.
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.spoken
            Box {
                visible: modelData.glow.length > 0
                anchors.fill: parent
                anchors.margins: -margin
                margin: 24
                radius: 0.08 * parent.width
                shadows: modelData.glow
            }
            Shown { placed: modelData.placed }
            Rectangle {
                anchors.fill: parent
                visible: modelData.borderWidth > 0
                color: "transparent"
                border.color: modelData.border
                border.width: modelData.borderWidth
                radius: 0.08 * parent.width
            }
            LaidBy { visible: modelData.seated; laid: modelData.seat }
            HoverHandler { id: hover; enabled: modelData.hasTip }
            Tip { visible: hover.hovered && modelData.hasTip; look: modelData.tip }
        }
    }
}
