import QtQuick
import QtQuick.Layouts
import Morvane
import Morvane.Kit

// The seat cards side by side, equally wide, 12 px apart.
RowLayout {
    id: seats
    property GameScreenModel screen: null
    spacing: 12
    Repeater {
        model: seats.screen ? seats.screen.seatCards : null
        delegate: SeatCard {
            required property var model
            row: model.row
            screen: seats.screen
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            Layout.fillHeight: true
        }
    }
}
