import QtQuick
import Morvane.Kit
import Morvane

// Beside a game type that needs a newer app.
Text {
    textFormat: Text.PlainText
    text: Marks.text("update.needs")
    color: "#5AA9E6"
    font.pixelSize: 0.75 * Theme.rem
}
