import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The friends page: a header with the back button and the title, then the list
// column beside the detail pane.
Item {
    id: root
    property Friends page
    // The list column's width, wider on a wide window; the detail pane takes the rest.
    property real listWidth: Math.max(344, Math.min(480, Math.round(width * 0.34)))
    // More room on a wide window, most of it for the list.
    implicitWidth: Window.width >= 1600 ? 1240 : 940

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 2 * Theme.rem
        spacing: Theme.rem

        RowLayout {
            spacing: 0.75 * Theme.rem
            Button {
                elementId: "friends-back"
                variant: "ghost"
                iconName: "chevron-left"
                text: root.page ? root.page.backText : ""
                onClicked: root.page.backClicked()
            }
            Text {
                objectName: "friends-title"
                textFormat: Text.PlainText
                text: root.page ? root.page.titleText : ""
                color: Theme.ink
                font.pixelSize: 1.5 * Theme.rem
                font.weight: 700
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.rem
            ScrollArea {
                objectName: "friends-list"
                Layout.preferredWidth: root.listWidth
                Layout.minimumWidth: root.listWidth
                Layout.fillHeight: true
                contentHeight: listColumn.height
                FriendsListColumn {
                    id: listColumn
                    x: 8
                    width: root.listWidth - 16
                    page: root.page
                }
            }
            FriendsDetailPane {
                objectName: "friends-detail"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 0
                page: root.page
            }
        }
    }
}
