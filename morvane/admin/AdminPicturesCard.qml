import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// The pictures players reported: a row per picture with its face, who it is, how
// many reported it, and the operator's Keep and Remove.
Card {
    id: card
    required property Admin admin
    readonly property var look: admin.moderation
    label: look.picturesTitle
    implicitHeight: column.implicitHeight + Theme.rem * 2
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.rem
        spacing: Theme.rem * 0.5
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            font.pixelSize: Theme.rem * 0.875
            font.weight: Font.DemiBold
            color: Theme.ink
            text: card.look.picturesTitle
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AdminNote { Layout.fillWidth: true; text: card.look.picturesHint }
        AdminNote {
            objectName: "adminPicturesNone"
            visible: text !== ""
            Layout.fillWidth: true
            text: card.look.picturesNone
        }
        FailedLoad {
            objectName: "adminPicturesFailed"
            Layout.fillWidth: true
            text: card.look.picturesFailed
            retryId: "admin-pictures-again"
            retryLabel: card.look.tryAgain
            onRetry: card.admin.retryPictures()
        }
        PageList {
            objectName: "admin-picture-rows"
            Layout.fillWidth: true
            spacing: parent.spacing
            model: card.admin.pictureRows
            delegate: RowLayout {
                id: line
                required property var row
                width: ListView.view.width
                spacing: Theme.rem * 0.75
                Face {
                    objectName: "adminPictureFace"
                    picture: line.row.imageKey !== "" ? card.admin.pictureImage(line.row.picture) : null
                    name: line.row.name
                    size: 44
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: Theme.rem * 0.125
                    Text {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.rem
                        font.weight: Font.DemiBold
                        color: Theme.ink
                        text: line.row.name
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.rem * 0.75
                        Text {
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.muted
                            text: line.row.code
                        }
                        Text {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.rem * 0.875
                            color: Theme.muted
                            text: line.row.reportedBy
                        }
                    }
                }
                Button {
                    elementId: line.row.keepId
                    text: line.row.keepLabel
                    size: "small"
                    variant: "outline"
                    disabled: !line.row.enabled
                    onClicked: card.admin.judgePicture(line.row.code, true)
                }
                Button {
                    elementId: line.row.removeId
                    text: line.row.removeLabel
                    size: "small"
                    variant: "danger"
                    disabled: !line.row.enabled
                    onClicked: card.admin.judgePicture(line.row.code, false)
                }
            }
        }
    }
}
