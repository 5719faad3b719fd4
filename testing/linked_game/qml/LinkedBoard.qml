import QtQuick
import Morvane.Cards

Item {
    width: 60; height: 80
    CardPaint { objectName: "card"; cardWidth: 40 }
}
