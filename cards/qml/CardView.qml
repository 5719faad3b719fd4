import QtQuick
import Morvane.Cards

// One card, face, back or empty place, at the picture's width and 1.4 times as high.
// The painted item reaches past the card on every side for its shadow.
Item {
    id: root
    property var picture: Cards.back(0, 60)
    // 0 no shadow, 1 the small one, 2 the large one of cards in the air.
    property int shade: 1
    // Below 1 while the card turns over in the air (with shade 2).
    property real narrow: 1
    // No picture (a place the table has not filled yet) takes no room and draws nothing.
    width: root.picture ? root.picture.width : 0
    height: root.picture ? root.picture.height : 0

    CardPaint {
        visible: !!root.picture
        anchors.fill: parent
        anchors.margins: -margin
        picture: root.picture ? root.picture : Cards.back(0, 60)
        letters: Cards.letters
        shade: root.shade
        narrow: root.narrow
    }
}
