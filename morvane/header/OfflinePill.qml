import QtQuick
import Morvane.Kit

// The bar's notice that the server cannot be reached.
Pill {
    objectName: "header-offline"
    rgb: 0xC2410C
}
