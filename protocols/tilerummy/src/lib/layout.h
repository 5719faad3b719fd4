#pragma once

// Where each set lies on the table grid: sets placed against a kept layout by matching
// tiles, the player's own layout as stored per game, the trial arrangement shared with
// watchers, and where a dragged set would land.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "morvane-kit/ui/board_grid.h"
#include "protocols/tilerummy/src/lib/records.h"

namespace tilerummy::layout {

namespace grid = morvane_kit::grid;

struct SetPlace {
    std::vector<std::uint32_t> ids;
    grid::Cell cell;
    bool operator==(const SetPlace&) const = default;
};

using Layout = std::vector<SetPlace>;
using Placed = grid::Placed<std::size_t>;

struct Landing {
    std::size_t column = 0;
    std::size_t row = 0;
    std::size_t width = 0;
    bool free = false;
    bool operator==(const Landing&) const = default;
};

std::vector<Placed> placed(const grid::Grid& grid, const std::vector<Set>& sets, const Layout& kept);
std::vector<std::pair<std::size_t, grid::Cell>> claimed(const std::vector<Set>& sets, const Layout& kept);
std::optional<Landing> landing(const grid::Grid& grid, const std::vector<Placed>& placements, std::size_t set,
                               std::size_t column, std::size_t row, std::size_t grab);
Layout joined(const Layout& layout, const Set& target, std::uint32_t id, grid::Cell cell);
Layout kept_from(const std::vector<Placed>& placements, const std::vector<Set>& sets);
Layout lifted_from(const Layout& layout, std::uint32_t id);
Layout lifted(const std::vector<Set>& sets, const std::vector<Placed>& placements, std::uint32_t id);
Json stored(const Layout& layout, std::int64_t at, const std::optional<Layout>& base);
std::optional<Layout> read(const Json& entry);
std::optional<Layout> read_on(const Json& entry);
Layout shared(const std::vector<Set>& sets, const std::vector<At>& cells);
std::vector<std::vector<Triple>> arranging(const std::vector<Set>& sets);
std::vector<At> sent(const std::vector<Placed>& placements, std::size_t sets);
std::pair<std::vector<Set>, Layout> watched(const Arranging& arranging);
std::vector<std::uint32_t> trying(const std::vector<Set>& base, const std::vector<Set>& draft);

}  // namespace tilerummy::layout
