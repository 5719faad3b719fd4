#pragma once

// The player's own arrangement of the rack: which tile sits in which rack cell, how
// sorting keeps each tile in its row, how a dropped tile pushes its neighbours, and the
// per-game records kept in the settings store (with their pruning to the newest games).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "morvane-kit/ui/board_grid.h"
#include "protocols/tilerummy/src/lib/records.h"

namespace tilerummy::rack {

namespace grid = morvane_kit::grid;

struct TilePlace {
    std::uint32_t id = 0;
    grid::Cell cell;
    bool operator==(const TilePlace&) const = default;
};

using Arrangement = std::vector<TilePlace>;

// How many other games keep their records of one kind.
inline constexpr std::size_t KEPT_GAMES = 11;

std::optional<Arrangement> read(const Json& entry);
Json stored(const Arrangement& cells, std::int64_t at);
std::vector<std::uint32_t> read_drawn(const Json& entry);
Json stored_drawn(const std::vector<std::uint32_t>& ids, std::int64_t at);
// The games whose records of one kind go: all but the eleven newest others.
std::vector<std::string> stale(const Json& kind, const std::string& game);
// The tiles that count as just drawn.
std::vector<std::uint32_t> drawn(const View* before, const View& now, const std::vector<std::uint32_t>& remembered);

Arrangement kept(const Arrangement& cells, const std::vector<Tile>& rack, bool by_colour);
Arrangement sorted_cells(const std::vector<Tile>& rack, bool by_colour);
Arrangement sorted_rows(const std::optional<Arrangement>& cells, const std::vector<Tile>& rack, bool by_colour);
Arrangement placed(const Arrangement& cells, std::uint32_t id, std::size_t column, std::size_t row);
Arrangement placed_all(const Arrangement& cells, const std::vector<std::uint32_t>& ids, std::size_t column,
                       std::size_t row);
Arrangement in_row_all(const Arrangement& cells, const std::vector<std::uint32_t>& ids, std::size_t row);
std::vector<grid::Placed<std::uint32_t>> laid_out(const grid::Grid& rack, const Arrangement& cells);

// The milliseconds a time record carries; 0 before the epoch.
std::int64_t now_ms();

}  // namespace tilerummy::rack
