import QtQuick
import Morvane.Cards

// A card in the air, drawn above the cards at rest: narrowed about its middle while it
// turns over, with the large shadow.
CardView {
    id: root
    property var flight          // a flyingCard
    x: root.flight.left + root.flight.cardLeft
    y: root.flight.top
    picture: root.flight.picture
    shade: 2
    narrow: root.flight.scale
}
