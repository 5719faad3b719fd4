import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The profile page: the own profile, its preview, or another player's, in a 640 px
// column; the block question over it, and the file dialog where no desktop chooser
// answers.
ScrollArea {
    id: area
    objectName: "profile-page"
    required property ProfilePageModel page

    Item {
        width: area.width
        height: column.implicitHeight + 4 * Theme.rem
        Loader {
            id: column
            width: Math.min(640, area.width - 3 * Theme.rem)
            x: (area.width - width) / 2
            y: 2 * Theme.rem
            // The page's kind never changes, so neither does the component.
            sourceComponent: area.page.own ? own : theirs
        }
    }

    Component {
        id: own
        ProfileOwn { page: area.page }
    }
    Component {
        id: theirs
        ProfileTheirs { page: area.page }
    }

    BlockAlert { questions: area.page.blockLayer }

    Loader {
        id: dialog
        objectName: "profile-file-dialog"
        active: false
        property string title: ""
        sourceComponent: ProfileFileDialog {
            title: dialog.title
            currentFolder: area.page.picturesFolder
            onChosen: (file) => { area.page.file_chosen(file); dialog.active = false }
            onDropped: dialog.active = false
        }
        onLoaded: item.open()
    }
    Connections {
        target: area.page
        function onFileDialogWanted(title) {
            dialog.title = title
            dialog.active = true
        }
    }
}
