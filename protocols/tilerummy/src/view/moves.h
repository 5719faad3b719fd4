#pragma once

// Where a dropped tile goes and what the working table and rack become: the pure rules
// of every drop, the splitting of a run a tile leaves and the joining of its two parts
// again, and the insertion places drawn over a set.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "protocols/tilerummy/src/lib/layout.h"
#include "protocols/tilerummy/src/lib/records.h"

namespace tilerummy::view {

struct Draft;
struct TablePlacement;

struct InSet {
    std::uint64_t set = 0;
    std::uint64_t position = 0;  // before the tile now there, its own old slot counted
    bool operator==(const InSet&) const = default;
};
struct EndOfSet {
    std::uint64_t set = 0;
    bool operator==(const EndOfSet&) const = default;
};
struct NewSet {
    bool operator==(const NewSet&) const = default;
};
struct NewSetInMiddle {
    bool operator==(const NewSetInMiddle&) const = default;
};
struct Rack {
    bool operator==(const Rack&) const = default;
};

using Spot = std::variant<InSet, EndOfSet, NewSet, NewSetInMiddle, Rack>;

// The working table and rack with the tile (or the carried group, as one block in
// carried order) at the spot; none when it may not go there. Only tiles that were on
// the rack when the turn began go back to it.
std::optional<Draft> moved(const Draft& draft, std::uint32_t tile, const Spot& spot,
                           const std::vector<std::uint32_t>& start_rack);
std::optional<Draft> moved_many(const Draft& draft, const std::vector<std::uint32_t>& carried, const Spot& spot,
                                const std::vector<std::uint32_t>& start_rack);

// 0: one number (a group), 1: one colour (a run), 2: neither or not yet known.
std::uint8_t kind(const Set& set);

using SplitPair = std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>;

struct Split {
    std::vector<Set> sets;
    layout::Layout cells;
    SplitPair pair;
};

// A tile taken out of the middle of a run: both parts stay where their tiles were.
std::optional<Split> split_out(const TablePlacement& placement, const std::vector<Set>& sets, std::uint32_t tile);

// The left set's cell when sets i and j are the two parts of a remembered split, one
// free cell apart on one row.
std::optional<morvane_kit::grid::Cell> accepted(const std::vector<SplitPair>& pairs, const TablePlacement& placement,
                                                std::size_t left, std::size_t right);
struct Joined {
    std::vector<Set> sets;
    layout::Layout cells;
};
std::optional<Joined> joined_across(const TablePlacement& placement, const std::vector<Set>& sets, std::uint32_t tile,
                                    std::size_t left, std::size_t right, morvane_kit::grid::Cell cell);

// One insertion place over a set: before the tile at `position`, or after the last.
struct Place {
    std::uint64_t position = 0;
    float left = 0;
    float width = 0;
    float marker = 0;
    bool operator==(const Place&) const = default;
};

std::vector<Place> drop_places(std::uint64_t first, std::uint64_t last, float pitch, float width, float size);

}  // namespace tilerummy::view
