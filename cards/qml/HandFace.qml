import QtQuick
import Morvane.Cards

// One card of the viewer's hand as a carried source draws it: the lit face that hands
// its clicks to the table, or, in the drag layer, the carried look instead.
Item {
    id: face
    property var look            // a hand model row
    property var table           // clickHand(index, count) and the felt
    readonly property bool proxy: parent !== null && parent.objectName === "dragProxy"
    width: look ? look.placed.picture.width : 0
    height: look ? look.placed.picture.height : 0
    Loader {
        active: face.look !== undefined && face.proxy
        sourceComponent: CarriedLook { look: face.look.carried }
    }
    Loader {
        active: face.look !== undefined && !face.proxy
        sourceComponent: Styled {
            objectName: "face-" + face.look.index
            lit: face.look.lit
            label: face.look.spoken
            onClicked: (point, count) => { if (face.table) face.table.clickHand(face.look.index, count) }
            Backed {
                lit: face.look.lit
                felt: face.table ? face.table.felt : "black"
                Shown { placed: face.look.placed }
            }
        }
    }
}
