import QtQuick
import Morvane.Kit
import Morvane

// A head or number cell of a section's table: the width and wrapping C++ chose.
AdminCell {
    required property var look
    text: look.text
    cellWidth: look.width
    wraps: look.wraps
    leftPadding: 0
}
