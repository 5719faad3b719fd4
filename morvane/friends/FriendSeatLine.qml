import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// A friend's open game: what it is, how it is set up, and the button that takes the
// seat. The hover card lists the start options when there are any.
Item {
    id: seat
    property string gameId
    property string title
    property string summary
    property string details
    property string takeText
    // Whose seat it is, heard with the button.
    property string whose: ""
    signal take()
    objectName: "seat-line-" + gameId
    implicitHeight: column.implicitHeight + 0.5 * Theme.rem

    SeatHover { objectName: "seat-hover-" + seat.gameId; text: seat.details }
    ColumnLayout {
        id: column
        x: 44
        width: Math.max(0, seat.width - 44)
        spacing: 0.25 * Theme.rem
        Text {
            objectName: "seat-title-" + seat.gameId
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: seat.title
            color: Theme.amber
            font.pixelSize: 0.75 * Theme.rem
        }
        Text {
            objectName: "seat-summary-" + seat.gameId
            visible: seat.summary !== ""
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: seat.summary
            color: Theme.muted
            font.pixelSize: 0.75 * Theme.rem
        }
        Button {
            elementId: "take-" + seat.gameId
            variant: "primary"
            size: "small"
            text: seat.takeText
            spoken: [seat.takeText, seat.title, seat.whose].filter((t) => t !== "").join(", ")
            onClicked: seat.take()
        }
    }
}
