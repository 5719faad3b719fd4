import QtQuick
import Morvane.Kit
import Morvane.Games.Runnelby

Item {
    id: root
    property RunnelbyTable table: null
}
