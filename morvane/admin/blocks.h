#pragma once

// The blocks a statistics section hands to the page: titles, notes, rows of tiles,
// chart grids, share cards, tables and the rows that hold them. Each section is a
// function of the loaded records returning a list of these; AdminBlock.qml draws one.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QVariantList>
#include <QVariantMap>

#include "morvane/admin/charts.h"
#include "morvane/admin/shares.h"
#include "morvane/admin/sourced.h"
#include "morvane/admin/tables.h"
#include "morvane/admin/tiles.h"

namespace morvane::admin {

struct LabelBlock {
    std::string text;  // already upper-cased
};
struct NoteBlock {
    std::string text;
};
// A tile, with the hover note of where its figure comes from when it has one.
struct SourcedTile {
    std::optional<Sourced> sourced;
    Tile tile;
};
struct TilesBlock {
    std::vector<SourcedTile> tiles;
};
struct ChartsBlock {
    std::vector<ChartCard> cards;
};
struct LegendBlock {
    std::vector<LegendKey> keys;
};
// A share card; without rows it shows `empty` under its title when there is one.
struct ShareBlock {
    ShareCard card;
    std::optional<std::string> empty;
    float width = 0;  // 0: it shares its row
};
struct TableRow {
    std::string name;
    std::vector<FixedCell> cells;
};
// A card of a title, a note, a head line and rows; `empty` stands in for the head and
// rows when there are none to show.
struct TableBlock {
    std::string title;
    std::string note;
    std::string first;  // the head of the name column
    std::vector<FixedCell> heads;
    std::vector<TableRow> rows;
    std::optional<std::string> empty;
    std::optional<Sourced> sourced;
};
// One of the service report's two game-type tables and its whole-service line.
struct ReportBlock {
    bool started = false;
    std::string first;
    std::vector<Head> heads;
    std::vector<GameTypeRow> rows;
    GameTypeRow whole;
};
struct OriginsBlock {
    std::string first;
    std::vector<Head> heads;
    std::vector<OriginRow> rows;
    std::string note;  // under the card
};
// The game-type page's card of the games started: the bar, its keys and the figures.
struct StartedBlock {
    Stack bar;
    std::vector<LegendKey> legend;
    std::vector<Tile> figures;
};
// A section whose record did not load: why, and the "Try again" that loads it again.
struct FailedBlock {
    std::string text;
    std::string section;  // the name retrySection takes
    std::string again;    // the button's label
};
using Leaf = std::variant<ShareBlock, TableBlock>;
// Cards side by side (each with its own width, 0 for an equal share), or two to a row.
struct RowBlock {
    std::vector<Leaf> items;
    bool grid = false;
};
using Block = std::variant<LabelBlock, NoteBlock, TilesBlock, ChartsBlock, LegendBlock, ShareBlock, TableBlock,
                           ReportBlock, OriginsBlock, StartedBlock, RowBlock, FailedBlock>;
using Blocks = std::vector<Block>;

// A tile with its source note under "admin-…" id and ".source" key.
SourcedTile sourced_tile(std::string id, std::string_view source_key, Tile tile);

// Each look a map with "kind" naming its QML block.
QVariantMap look(const Block& block);
QVariantList look(const Blocks& blocks);

}  // namespace morvane::admin
