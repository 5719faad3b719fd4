import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// One block of a statistics section, drawn by its kind.
Loader {
    id: block
    required property var look
    // A game type picked in the report's tables.
    signal chosen(string key)
    // A failed section's "Try again", by the section's name.
    signal retried(string section)
    sourceComponent: {
        switch (look.kind) {
        case "label": return labelBlock
        case "note": return noteBlock
        case "tiles": return tilesBlock
        case "charts": return chartsBlock
        case "legend": return legendBlock
        case "report": return reportBlock
        case "origins": return originsBlock
        case "started": return startedBlock
        case "row": return rowBlock
        case "failed": return failedBlock
        default: return leafBlock
        }
    }
    Component { id: labelBlock; AdminLabel { text: block.look.text } }
    Component {
        id: failedBlock
        FailedLoad {
            text: block.look.text
            retryId: "admin-" + block.look.section + "-again"
            retryLabel: block.look.again
            onRetry: block.retried(block.look.section)
        }
    }
    Component { id: noteBlock; AdminNote { text: block.look.text } }
    Component { id: legendBlock; Item { implicitHeight: keys.implicitHeight; AdminLegend { id: keys; keys: block.look.keys } } }
    Component { id: chartsBlock; AdminCharts { cards: block.look.cards } }
    Component { id: originsBlock; AdminOriginsCard { look: block.look } }
    Component { id: startedBlock; AdminStartedCard { look: block.look } }
    Component {
        id: reportBlock
        AdminReportTable { look: block.look; onChosen: (key) => block.chosen(key) }
    }
    Component {
        id: tilesBlock
        RowLayout {
            spacing: Theme.rem * 0.75
            Repeater {
                model: block.look.tiles
                AdminSourced {
                    required property var modelData
                    look: modelData.hasSourced ? modelData.sourced : ({ id: "", key: "", stretch: true })
                    Layout.fillHeight: true
                    AdminTile { look: modelData.tile }
                }
            }
        }
    }
    Component {
        id: leafBlock
        Item {
            implicitHeight: single.implicitHeight
            AdminLeaf {
                id: single
                look: block.look
                width: block.look.width > 0 ? Math.min(block.look.width, parent.width) : parent.width
            }
        }
    }
    Component {
        id: rowBlock
        GridLayout {
            columns: block.look.grid ? 2 : Math.max(block.look.items.length, 1)
            columnSpacing: Theme.rem * 0.75
            rowSpacing: Theme.rem * 0.75
            Repeater {
                model: block.look.items
                AdminLeaf {
                    required property var modelData
                    look: modelData
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: modelData.width <= 0
                    Layout.preferredWidth: modelData.width > 0 ? modelData.width : 0
                    Layout.minimumWidth: modelData.width > 0 ? modelData.width : 0
                    Layout.maximumWidth: modelData.width > 0 ? modelData.width : Number.POSITIVE_INFINITY
                }
            }
            // A lone card of a grid keeps to its column.
            Repeater {
                model: block.look.grid && block.look.items.length % 2 === 1 ? 1 : 0
                Item { Layout.fillWidth: true; Layout.preferredWidth: 0; implicitHeight: 1 }
            }
        }
    }
}
