import QtQuick
import QtQuick.Dialogs

// The toolkit's own file dialog, for desktops without a file chooser portal: one
// existing file, of any kind.
FileDialog {
    id: files
    signal chosen(string file)
    signal dropped()
    fileMode: FileDialog.OpenFile
    onAccepted: chosen(files.selectedFile.toString())
    onRejected: dropped()
}
