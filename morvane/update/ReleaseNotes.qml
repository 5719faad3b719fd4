import QtQuick
import QtQuick.Layouts
import Morvane.Kit

// The one release list of every page that shows release notes: per release its
// version and its date in words, then each change with its kind's marker. Rows come
// from game_type_info::releases; texts from the server are shown as plain text.
ColumnLayout {
    id: notes
    property var releases: []
    spacing: 0.75 * Theme.rem

    function rgbOf(c) {
        return (Math.round(c.r * 255) << 16) | (Math.round(c.g * 255) << 8) | Math.round(c.b * 255)
    }

    Repeater {
        model: notes.releases
        delegate: ColumnLayout {
            id: release
            required property var modelData
            required property int index
            objectName: "release-" + index
            Layout.fillWidth: true
            spacing: 0.5 * Theme.rem

            // Above every release but the first: a line, then 0.75 rem.
            Rectangle {
                visible: !release.modelData.first
                Layout.fillWidth: true
                Layout.bottomMargin: 0.25 * Theme.rem
                implicitHeight: 1
                color: Theme.line
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: release.modelData.version
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.ink
                    font.pixelSize: Theme.rem
                    font.weight: 600
                }
                Text {
                    text: release.modelData.date
                    textFormat: Text.PlainText
                    color: Theme.muted
                    font.pixelSize: 0.875 * Theme.rem
                }
            }
            Repeater {
                model: release.modelData.changes
                delegate: RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0.75 * Theme.rem
                    Item {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 120
                        Layout.minimumWidth: 120
                        Layout.maximumWidth: 120
                        implicitHeight: pill.implicitHeight
                        Pill {
                            id: pill
                            label: modelData.marker
                            rgb: notes.rgbOf(Theme[modelData.tone])
                        }
                    }
                    Text {
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        text: modelData.text
                        textFormat: Text.PlainText
                        color: Theme.ink
                        wrapMode: Text.Wrap
                        font.pixelSize: 0.875 * Theme.rem
                    }
                }
            }
        }
    }
}
