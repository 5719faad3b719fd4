import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A figure or table with a note of where its numbers come from: the note's text is
// asked for each time the tip opens, so it follows a change of language. A stretched
// content fills the element; otherwise it keeps its own size and its caller places it.
Item {
    id: sourced
    required property var look
    default property alias content: holder.data
    readonly property alias hovered: hover.hovered
    Layout.fillWidth: look && look.stretch
    Layout.preferredWidth: look && look.stretch ? 0 : implicitWidth
    Layout.minimumWidth: 0
    implicitWidth: holder.childrenRect.width
    implicitHeight: fitted()
    function fitted() {
        let h = 0
        for (let i = 0; i < holder.children.length; ++i) {
            const child = holder.children[i]
            h = Math.max(h, sourced.look && sourced.look.stretch ? child.implicitHeight : child.height)
        }
        return h
    }
    Item {
        id: holder
        objectName: sourced.look.id
        anchors.fill: parent
        onChildrenChanged: sourced.stretch()
        HoverHandler { id: hover }
    }
    Tip {
        id: tip
        objectName: "adminSourceTip"
        parent: holder
        // A figure without a source note shows no tip.
        visible: hover.hovered && sourced.look.key !== ""
        onAboutToShow: look = AdminBlocks.source(sourced.look.key)
    }
    Component.onCompleted: stretch()
    function stretch() {
        if (!sourced.look || !sourced.look.stretch) return
        for (let i = 0; i < holder.children.length; ++i) {
            const child = holder.children[i]
            child.width = Qt.binding(() => holder.width)
            child.height = Qt.binding(() => holder.height)
        }
    }
}
