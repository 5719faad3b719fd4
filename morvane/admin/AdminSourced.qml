import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A figure or table with a note of where its numbers come from: the note's text is
// asked for each time the tip opens, so it follows a change of language.
Item {
    id: sourced
    required property var look
    default property alias content: holder.data
    readonly property alias hovered: hover.hovered
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    Layout.minimumWidth: 0
    implicitHeight: holder.childrenRect.height
    implicitWidth: holder.childrenRect.width
    Item {
        id: holder
        objectName: sourced.look.id
        width: parent.width
        height: parent.height
        HoverHandler { id: hover }
        Tip {
            id: tip
            objectName: "adminSourceTip"
            visible: hover.hovered
            onAboutToShow: look = AdminBlocks.source(sourced.look.key)
        }
    }
    // A stretched content fills the note's width.
    onWidthChanged: stretch()
    Component.onCompleted: stretch()
    function stretch() {
        if (!look.stretch) return
        for (let i = 0; i < holder.children.length; ++i) {
            const child = holder.children[i]
            if (child !== tip && child.width !== undefined) child.width = holder.width
        }
    }
}
