import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// Releases, newest first: version and date, then each change with its kind.
ColumnLayout {
    id: notes
    property var releases: []
    spacing: 0.75 * Theme.rem

    Repeater {
        model: notes.releases
        delegate: ColumnLayout {
            required property var modelData
            Layout.fillWidth: true
            spacing: 0.25 * Theme.rem

            Text {
                text: modelData.date.length > 0 ? modelData.version + "  ·  " + modelData.date : modelData.version
                color: Theme.ink
                font.pixelSize: 0.875 * Theme.rem
                font.weight: 700
            }
            Repeater {
                model: modelData.changes
                delegate: RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0.5 * Theme.rem
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: Math.max(3.5 * Theme.rem, kind.implicitWidth + Theme.rem)
                        implicitHeight: kind.implicitHeight + 0.25 * Theme.rem
                        radius: 9999
                        color: Theme.well
                        Text {
                            id: kind
                            anchors.centerIn: parent
                            text: modelData.kind
                            color: Theme.muted
                            font.pixelSize: 0.75 * Theme.rem
                            font.weight: 600
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: modelData.text
                        color: Theme.ink
                        wrapMode: Text.Wrap
                        font.pixelSize: 0.875 * Theme.rem
                    }
                }
            }
        }
    }
}
