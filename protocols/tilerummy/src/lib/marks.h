#pragma once

// Marked tiles (a group dragged as one), the order a dragged group is laid in, and the
// values that guide the player: what each tile of a set is worth and how far the marked
// tiles go towards the opening. The server judges; these only help.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocols/tilerummy/src/lib/records.h"

namespace tilerummy {

struct Marks {
    std::vector<std::uint32_t> ids;  // in the order they became marked
    std::optional<std::uint32_t> anchor;  // the fixed end of a Shift range
    bool operator==(const Marks&) const = default;

    bool marked(std::uint32_t id) const;
    Marks within(const std::vector<std::uint32_t>& keep) const;
    Marks without(const std::vector<std::uint32_t>& drop) const;
    // A plain click toggles the tile; with extend, marks the run of `order` between the
    // anchor and the tile (both in order), never unmarking.
    Marks clicked(std::uint32_t id, bool extend, const std::vector<std::uint32_t>& order) const;
};

// The marked tiles of `tiles` (in mark order) as a dragged group lays them: a clean run
// from low to high, anything else in mark order.
std::vector<std::uint32_t> laid_order(const std::vector<std::uint32_t>& marked, const std::vector<Tile>& tiles);

// Each tile's worth when the set reads as a run or a group; none otherwise. A group wins
// a tie.
std::optional<std::vector<std::uint32_t>> worths(const Set& set);

// The worth of the marked tiles that came from the player's own rack.
std::uint32_t opening_value(const std::vector<Set>& sets, const std::vector<Tile>& rack,
                            const std::vector<std::uint32_t>& own, const std::vector<std::uint32_t>& marked);

}  // namespace tilerummy
