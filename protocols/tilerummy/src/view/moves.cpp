/*
 * Works out what a table of tile sets and a rack become when tiles are dropped. A move goes
 * through moved() or moved_many() into moved_block(), which swaps the carried tiles for holes,
 * inserts the block and closes the gaps; the caller's draft stays untouched and a refused move
 * gives none. split_out() cuts a run in two where a tile left it, accepted() recognises the two
 * parts later, and joined_across() puts them together around a dropped tile. These three match
 * sets by their exact list of ids, so the order within a set counts.
 */
#include "protocols/tilerummy/src/view/moves.h"

#include <algorithm>
#include <cmath>

#include "protocols/tilerummy/src/view/table.h"

namespace tilerummy::view {

namespace {

using Holed = std::vector<std::vector<std::optional<Tile>>>;

bool has(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool in_rack(const Draft& draft, std::uint32_t id) {
    return std::any_of(draft.rack.begin(), draft.rack.end(), [&](const Tile& t) { return t.id == id; });
}

// Leaves a hole for each taken tile so that positions counted with the old slot still fit. Moving
// 5 from the front of 5 6 7 to position 3 gives hole 6 7 5; had the tile been erased first,
// position 3 would be out of range.
Holed holed(const std::vector<Set>& sets, const std::vector<std::uint32_t>& taken) {
    Holed out;
    for (const auto& set : sets) {
        auto& row = out.emplace_back();
        for (const auto& t : set) row.push_back(has(taken, t.id) ? std::nullopt : std::optional(t));
    }
    return out;
}

// The block placed by the spot, or false when the spot is out of range.
bool place(Holed& sets, const std::vector<Tile>& block, const Spot& spot) {
    std::vector<std::optional<Tile>> items(block.begin(), block.end());
    if (const auto* in = std::get_if<InSet>(&spot)) {
        if (in->set >= sets.size() || in->position > sets[in->set].size()) return false;
        auto& set = sets[in->set];
        set.insert(set.begin() + static_cast<std::ptrdiff_t>(in->position), items.begin(), items.end());
    } else if (const auto* end = std::get_if<EndOfSet>(&spot)) {
        if (end->set >= sets.size()) return false;
        sets[end->set].insert(sets[end->set].end(), items.begin(), items.end());
    } else if (std::holds_alternative<NewSet>(spot)) {
        sets.push_back(items);
    } else if (std::holds_alternative<NewSetInMiddle>(spot)) {
        const std::size_t n = sets.size();
        // The middle is rounded up: with 5 sets the new one gets index 3, with 4 index 2, with
        // none index 0. Sets that the move empties are still counted, as closed() drops them
        // later.
        sets.insert(sets.begin() + static_cast<std::ptrdiff_t>(n - n / 2), items);
    }
    // A Rack spot changes no set and arrives here as a success; moved_block() adds the tiles to
    // the rack.
    return true;
}

// A set left with nothing but holes disappears, so the indexes of the sets after it move down by
// one.
std::vector<Set> closed(const Holed& sets) {
    std::vector<Set> out;
    for (const auto& row : sets) {
        Set set;
        for (const auto& t : row)
            if (t) set.push_back(*t);
        if (!set.empty()) out.push_back(std::move(set));
    }
    return out;
}

std::optional<Draft> moved_block(const Draft& draft, const std::vector<std::uint32_t>& carried,
                                 const std::vector<Tile>& block, const Spot& spot,
                                 const std::vector<std::uint32_t>& start_rack) {
    // One tile that is already on the rack, or was not there at the start of the turn, refuses the
    // whole block.
    const bool to_rack = std::holds_alternative<Rack>(spot);
    if (to_rack)
        for (const auto& t : block)
            if (in_rack(draft, t.id) || !has(start_rack, t.id)) return std::nullopt;
    Holed sets = holed(draft.sets, carried);
    if (!place(sets, block, spot)) return std::nullopt;
    Draft out;
    out.sets = closed(sets);
    for (const auto& t : draft.rack)
        if (!has(carried, t.id)) out.rack.push_back(t);
    if (to_rack) out.rack.insert(out.rack.end(), block.begin(), block.end());
    return out;
}

std::optional<Tile> find(const Draft& draft, std::uint32_t id) {
    for (const auto& set : draft.sets)
        for (const auto& t : set)
            if (t.id == id) return t;
    for (const auto& t : draft.rack)
        if (t.id == id) return t;
    return std::nullopt;
}

const layout::Placed* record_of(const TablePlacement& placement, std::size_t set) {
    for (const auto& p : placement.placed)
        if (p.key == set) return &p;
    return nullptr;
}

}  // namespace

std::optional<Draft> moved(const Draft& draft, std::uint32_t tile, const Spot& spot,
                           const std::vector<std::uint32_t>& start_rack) {
    const auto found = find(draft, tile);
    if (!found) return std::nullopt;
    // Rearranging within the rack is the rack's own business.
    if (in_rack(draft, tile) && std::holds_alternative<Rack>(spot)) return std::nullopt;
    return moved_block(draft, {tile}, {*found}, spot, start_rack);
}

std::optional<Draft> moved_many(const Draft& draft, const std::vector<std::uint32_t>& carried, const Spot& spot,
                                const std::vector<std::uint32_t>& start_rack) {
    std::vector<Tile> block;
    for (auto id : carried) {
        const auto found = find(draft, id);
        if (!found) return std::nullopt;
        block.push_back(*found);
    }
    return moved_block(draft, carried, block, spot, start_rack);
}

// Jokers are left out, and fewer than two other tiles decide nothing. Red 5 and blue 5 give 0; red
// 5, joker, red 9 give 1, as gaps are not looked at. Red 5 twice gives 0, because numbers are
// compared first.
std::uint8_t kind(const Set& set) {
    std::vector<Tile> naturals;
    for (const auto& t : set)
        if (!t.joker) naturals.push_back(t);
    if (naturals.size() < 2) return 2;
    const auto& first = naturals.front();
    if (std::all_of(naturals.begin(), naturals.end(), [&](const Tile& t) { return t.number == first.number; })) return 0;
    if (std::all_of(naturals.begin(), naturals.end(), [&](const Tile& t) { return t.colour == first.colour; })) return 1;
    return 2;
}

// The placement shows the table before the tile left, sets the table after it. In 3 4 5 6 7
// starting at column 2, taking out 5 (p = 2) leaves 3 4 at column 2 and 6 7 at column 2 + 2 + 1 =
// 5.
std::optional<Split> split_out(const TablePlacement& placement, const std::vector<Set>& sets, std::uint32_t tile) {
    for (std::size_t s = 0; s < placement.sets.size(); ++s) {
        const Set& set = placement.sets[s];
        for (std::size_t p = 0; p < set.size(); ++p) {
            if (set[p].id != tile) continue;
            // An end tile leaves one unbroken set behind, so there is nothing to split.
            if (p == 0 || p + 1 >= set.size()) continue;
            Set rest = set;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(p));
            const std::uint8_t k = kind(set);
            // A set of kind 2 still splits when the tile taken out was what spoilt the run, as
            // with red 3, blue 9, red 5.
            if (!(k == 1 || (k == 2 && kind(rest) == 1))) return std::nullopt;
            const Set left(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(p));
            const Set right(set.begin() + static_cast<std::ptrdiff_t>(p) + 1, set.end());
            const auto whole = ids_of(rest);
            const auto at = std::find_if(sets.begin(), sets.end(), [&](const Set& x) { return ids_of(x) == whole; });
            if (at == sets.end()) return std::nullopt;
            const auto* record = record_of(placement, s);
            if (!record) return std::nullopt;
            Split out;
            out.sets = sets;
            const auto index = at - sets.begin();
            out.sets[static_cast<std::size_t>(index)] = left;
            out.sets.insert(out.sets.begin() + index + 1, right);
            const auto c = record->cell;
            out.cells.push_back({ids_of(left), c});
            out.cells.push_back({ids_of(right), {c.column + p + 1, c.row}});
            const auto old = ids_of(set);
            for (auto& entry : layout::kept_from(placement.placed, placement.sets))
                if (entry.ids != old) out.cells.push_back(std::move(entry));
            out.pair = {ids_of(left), ids_of(right)};
            return out;
        }
    }
    return std::nullopt;
}

std::optional<morvane_kit::grid::Cell> accepted(const std::vector<SplitPair>& pairs, const TablePlacement& placement,
                                                std::size_t left, std::size_t right) {
    if (left >= placement.sets.size() || right >= placement.sets.size()) return std::nullopt;
    const auto l = ids_of(placement.sets[left]);
    const auto r = ids_of(placement.sets[right]);
    if (std::none_of(pairs.begin(), pairs.end(), [&](const SplitPair& p) { return p.first == l && p.second == r; }))
        return std::nullopt;
    const auto* a = record_of(placement, left);
    const auto* b = record_of(placement, right);
    // With two tiles on the left at column 2, the right part has to start at column 5, which
    // leaves exactly one cell between them.
    if (!a || !b || a->cell.row != b->cell.row || b->cell.column != a->cell.column + l.size() + 1) return std::nullopt;
    return a->cell;
}

std::optional<Joined> joined_across(const TablePlacement& placement, const std::vector<Set>& sets, std::uint32_t tile,
                                    std::size_t left, std::size_t right, morvane_kit::grid::Cell cell) {
    std::optional<Tile> dropped;
    for (const auto& set : sets)
        for (const auto& t : set)
            if (!dropped && t.id == tile) dropped = t;
    if (!dropped || left >= placement.sets.size() || right >= placement.sets.size()) return std::nullopt;
    Set l, r;
    for (const auto& t : placement.sets[left])
        if (t.id != tile) l.push_back(t);
    for (const auto& t : placement.sets[right])
        if (t.id != tile) r.push_back(t);
    if (l.empty() || r.empty()) return std::nullopt;
    Set joined = l;
    joined.push_back(*dropped);
    joined.insert(joined.end(), r.begin(), r.end());
    auto lt = ids_of(l);
    lt.push_back(tile);
    auto tr = ids_of(r);
    tr.insert(tr.begin(), tile);
    // The drop may already have put the tile on one of the parts, so both are looked for with and
    // without it: for 3 4, 6 7 and tile 5 that is 3 4 5, 5 6 7, 3 4 and 6 7.
    const std::vector<std::vector<std::uint32_t>> affected{lt, tr, ids_of(l), ids_of(r)};
    const auto is_affected = [&](const Set& s) {
        return std::find(affected.begin(), affected.end(), ids_of(s)) != affected.end();
    };
    const auto k = std::find_if(sets.begin(), sets.end(), is_affected);
    if (k == sets.end()) return std::nullopt;
    std::vector<Set> others;
    for (const auto& s : sets)
        if (!is_affected(s)) others.push_back(s);
    // k is the first affected set, so the sets before it are all in others and its index is the
    // right cut there too.
    const auto cut = std::min<std::size_t>(static_cast<std::size_t>(k - sets.begin()), others.size());
    Joined out;
    out.sets.assign(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(cut));
    out.sets.push_back(joined);
    out.sets.insert(out.sets.end(), others.begin() + static_cast<std::ptrdiff_t>(cut), others.end());
    out.cells.push_back({ids_of(joined), cell});
    const auto li = ids_of(l), ri = ids_of(r);
    for (auto& entry : layout::lifted(placement.sets, placement.placed, tile))
        if (entry.ids != li && entry.ids != ri) out.cells.push_back(std::move(entry));
    return out;
}

// Zones are centred on the tile borders and cut off at the ends. Three tiles of pitch 44 and width
// 132 give zones of 22, 44, 44 and 22; with size 40 the first marker moves from 0 to 1.2 and the
// last from 132 to 130.8.
std::vector<Place> drop_places(std::uint64_t first, std::uint64_t last, float pitch, float width, float size) {
    std::vector<Place> out;
    for (std::uint64_t i = first; i <= last && first <= last; ++i) {
        const float x = static_cast<float>(i) * pitch;
        const float left = std::max(x - pitch / 2, 0.0f);
        const float right = std::isnan(width) ? x + pitch / 2 : std::min(x + pitch / 2, width);
        const float w = right - left;
        // The marker stays inside the whole zone.
        const float marker =
            width > 0.06f * size ? std::clamp(x, 0.03f * size, std::max(0.03f * size, width - 0.03f * size)) : x;
        out.push_back({i, left, w, marker});
        // Leaving before the increment keeps i from wrapping round to 0 when last is the largest
        // count.
        if (i == last) break;
    }
    return out;
}

}  // namespace tilerummy::view
