import QtQuick
import QtQuick.Layouts
import Morvane.Kit
import Morvane

// Every game type the player may browse: a search over the server's names and the
// player's own, the Players and Kind chips, and the tiles that pass.
Item {
    id: page
    property var catalogue
    onWidthChanged: if (catalogue) catalogue.setPageWidth(width)
    Component.onCompleted: if (catalogue) catalogue.setPageWidth(width)

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.rem
        clip: true
        ColumnLayout {
            id: column
            x: 10
            y: Theme.rem
            width: page.width - 20
            spacing: 0.75 * Theme.rem

            RowLayout {
                spacing: 0.75 * Theme.rem
                Button {
                    elementId: "all-games-back"
                    objectName: elementId
                    iconName: "chevron-left"
                    text: page.catalogue.words.back
                    onClicked: page.catalogue.back()
                }
                Text {
                    textFormat: Text.PlainText
                    text: page.catalogue.words.title
                    color: Theme.ink
                    font.pixelSize: 1.25 * Theme.rem
                    font.weight: 700
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            TextInput {
                id: search
                Layout.fillWidth: true
                Layout.maximumWidth: 420
                elementId: "all-games-search"
                objectName: elementId
                label: page.catalogue.words.search
                placeholder: page.catalogue.words.search
                text: page.catalogue.query
                onTextEdited: page.catalogue.setQuery(text)
            }
            Text {
                textFormat: Text.PlainText
                objectName: "all-games-count"
                text: page.catalogue.countLine
                color: Theme.muted
                font.pixelSize: 0.8125 * Theme.rem
            }
            RowLayout {
                spacing: 0.5 * Theme.rem
                Text {
                    textFormat: Text.PlainText
                    text: page.catalogue.words.players
                    color: Theme.muted
                    font.pixelSize: 0.8125 * Theme.rem
                    Layout.preferredWidth: 4 * Theme.rem
                }
                Repeater {
                    model: page.catalogue.seatChips
                    Button {
                        required property var modelData
                        required property int index
                        elementId: modelData.id
                        objectName: elementId
                        text: modelData.label
                        size: "small"
                        variant: modelData.selected ? "primary" : "outline"
                        checkable: true
                        checked: modelData.selected
                        onClicked: page.catalogue.toggleSeats(index)
                    }
                }
            }
            RowLayout {
                spacing: 0.5 * Theme.rem
                Text {
                    textFormat: Text.PlainText
                    text: page.catalogue.words.kind
                    color: Theme.muted
                    font.pixelSize: 0.8125 * Theme.rem
                    Layout.preferredWidth: 4 * Theme.rem
                }
                Repeater {
                    model: page.catalogue.kindChips
                    Button {
                        required property var modelData
                        required property int index
                        elementId: modelData.id
                        objectName: elementId
                        text: modelData.label
                        size: "small"
                        variant: modelData.selected ? "primary" : "outline"
                        checkable: true
                        checked: modelData.selected
                        onClicked: page.catalogue.toggleKind(index)
                    }
                }
                Button {
                    visible: page.catalogue.clearShown
                    elementId: "all-games-clear"
                    objectName: elementId
                    text: page.catalogue.words.clear
                    size: "small"
                    variant: "ghost"
                    onClicked: page.catalogue.clearFilter()
                }
            }
            Text {
                textFormat: Text.PlainText
                visible: page.catalogue.allTiles.count === 0
                text: page.catalogue.words.none
                color: Theme.muted
            }
            Flow {
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: page.catalogue.allTiles
                    AllGamesTile {
                        required property var row
                        tile: row
                        catalogue: page.catalogue
                        tileWidth: page.catalogue.words.allWidth
                        height: implicitHeight
                    }
                }
            }
        }
    }
}
