/*
 * Keeps sets in their places on the table grid while their tiles change. A layout entry names its
 * set by tile ids, not by index, because indexes may shift between positions. placed() lets
 * claimed() match the kept entries to the current sets, then has the grid arrange them all;
 * landing(), kept_from() and sent() read the placements that result. joined() and lifted_from()
 * adjust a layout for a tile added or taken away. stored() and read() convert layouts to and from
 * JSON, while arranging() and sent() produce the form that watched() turns back into sets and a
 * layout. The functions share no state.
 */
#include "protocols/tilerummy/src/lib/layout.h"

#include <algorithm>

namespace tilerummy::layout {

namespace {

bool has(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

grid::Kept<std::vector<std::uint32_t>> kept_of(const Layout& layout) {
    grid::Kept<std::vector<std::uint32_t>> out;
    for (const auto& p : layout) out.emplace_back(p.ids, p.cell);
    return out;
}

// Nothing kept stays apart from an empty layout: nullopt gives nullopt, an empty list gives an
// empty Layout.
std::optional<Layout> layout_of(const std::optional<grid::Kept<std::vector<std::uint32_t>>>& kept) {
    if (!kept) return std::nullopt;
    Layout out;
    for (const auto& [ids, cell] : *kept) out.push_back({ids, cell});
    return out;
}

}  // namespace

// Goes through the kept entries in order and gives each the free set sharing the most tiles with
// it, so earlier entries choose first. Entry {1,2,3} against sets {1,2} and {3,4,5} counts 2 and 1
// and claims the first. The result follows the order of the entries, not of the sets.
std::vector<std::pair<std::size_t, grid::Cell>> claimed(const std::vector<Set>& sets, const Layout& kept) {
    std::vector<std::pair<std::size_t, grid::Cell>> out;
    std::vector<bool> taken(sets.size(), false);
    for (const auto& entry : kept) {
        std::optional<std::size_t> best;
        std::size_t most = 0;
        for (std::size_t s = 0; s < sets.size(); ++s) {
            if (taken[s]) continue;
            const auto count = static_cast<std::size_t>(
                std::count_if(sets[s].begin(), sets[s].end(), [&](const Tile& t) { return has(entry.ids, t.id); }));
            // Being strict, this leaves a tie with the lower index and never picks a set that
            // shares no tile.
            if (count > most) {
                most = count;
                best = s;
            }
        }
        // Happens when an entry's tiles are gone or lie only in sets already taken, as when two
        // sets were merged.
        if (!best) continue;
        taken[*best] = true;
        out.emplace_back(*best, entry.cell);
    }
    return out;
}

std::vector<Placed> placed(const grid::Grid& grid, const std::vector<Set>& sets, const Layout& kept) {
    std::vector<grid::Item<std::size_t>> items;
    // Each set asks for one column more than it has tiles: 4 for a set of 3.
    for (std::size_t s = 0; s < sets.size(); ++s) items.push_back({s, sets[s].size() + 1});
    grid::Kept<std::size_t> claims;
    for (const auto& [s, cell] : claimed(sets, kept)) claims.emplace_back(s, cell);
    return grid.arranged(items, claims);
}

std::optional<Landing> landing(const grid::Grid& grid, const std::vector<Placed>& placements, std::size_t set,
                               std::size_t column, std::size_t row, std::size_t grab) {
    const auto found =
        std::find_if(placements.begin(), placements.end(), [&](const Placed& p) { return p.key == set; });
    if (found == placements.end()) return std::nullopt;
    const std::size_t w = found->width;
    const grid::Cell at = grid.landing(column, row, grab, w);
    // A place that doesn't fit is still returned, with free false; nullopt is only for a set
    // without a placement.
    const bool fits = at.column + w <= grid.effective_columns();
    const bool free = fits && !grid::Grid::overlaps(placements, set, at, w);
    return Landing{at.column, at.row, w, free};
}

Layout joined(const Layout& layout, const Set& target, std::uint32_t id, grid::Cell cell) {
    const auto ids = ids_of(target);
    Layout changed, others;
    for (const auto& entry : layout) {
        // The ids must be equal in order too. If no entry matches, the layout comes back with its
        // entries unchanged.
        if (entry.ids == ids) {
            SetPlace moved = entry;
            moved.ids.insert(moved.ids.begin(), id);
            moved.cell = cell;
            changed.push_back(std::move(moved));
        } else {
            others.push_back(entry);
        }
    }
    // The changed entry goes first because claimed() serves entries in order. If tile 7 joins
    // {1,2,3} and its old entry {7} came first, that entry would claim the new set with one shared
    // tile and the set would jump to the old cell of 7.
    changed.insert(changed.end(), others.begin(), others.end());
    return changed;
}

Layout kept_from(const std::vector<Placed>& placements, const std::vector<Set>& sets) {
    Layout out;
    for (const auto& p : placements)
        if (p.key < sets.size()) out.push_back({ids_of(sets[p.key]), p.cell});
    return out;
}

// Taking the first tile moves the cell one column right so that the others stay where they lie:
// {4,5,6} at column 2 without 4 becomes {5,6} at column 3. An entry left empty is dropped.
Layout lifted_from(const Layout& layout, std::uint32_t id) {
    Layout out;
    for (auto entry : layout) {
        // Has to be read before the erase, which changes the front.
        const bool first = !entry.ids.empty() && entry.ids.front() == id;
        std::erase(entry.ids, id);
        if (first) ++entry.cell.column;
        if (!entry.ids.empty()) out.push_back(std::move(entry));
    }
    return out;
}

Layout lifted(const std::vector<Set>& sets, const std::vector<Placed>& placements, std::uint32_t id) {
    return lifted_from(kept_from(placements, sets), id);
}

Json stored(const Layout& layout, std::int64_t at, const std::optional<Layout>& base) {
    Json out = grid::stored(kept_of(layout), at);
    // Only the cells of the base are kept, without a time of their own; read_on() wraps them in an
    // object again so that read() can parse them.
    if (base) out["on"] = grid::stored(kept_of(*base), at)["cells"];
    return out;
}

std::optional<Layout> read(const Json& entry) { return layout_of(grid::read<std::vector<std::uint32_t>>(entry)); }

std::optional<Layout> read_on(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto on = entry.find("on");
    if (on == entry.end()) return std::nullopt;
    Json wrapped = Json::object();
    wrapped["cells"] = *on;
    return read(wrapped);
}

// Pairs sets and cells by index and stops at the shorter list; a set without a cell gets no entry.
Layout shared(const std::vector<Set>& sets, const std::vector<At>& cells) {
    Layout out;
    for (std::size_t s = 0; s < std::min(sets.size(), cells.size()); ++s)
        out.push_back({ids_of(sets[s]), {static_cast<std::size_t>(cells[s].col), static_cast<std::size_t>(cells[s].row)}});
    return out;
}

std::vector<std::vector<Triple>> arranging(const std::vector<Set>& sets) {
    std::vector<std::vector<Triple>> out;
    for (const auto& set : sets) {
        auto& tiles = out.emplace_back();
        for (const auto& t : set) tiles.push_back({t.id, t.colour, t.number});
    }
    return out;
}

// Cells come out in set order, whatever the order of the placements, because watched() pairs them
// with the sets by index. Each index below sets therefore needs a placement.
std::vector<At> sent(const std::vector<Placed>& placements, std::size_t sets) {
    std::vector<At> out;
    for (std::size_t s = 0; s < sets; ++s) {
        const auto found =
            std::find_if(placements.begin(), placements.end(), [&](const Placed& p) { return p.key == s; });
        if (found != placements.end()) out.push_back({found->cell.column, found->cell.row});
    }
    return out;
}

std::pair<std::vector<Set>, Layout> watched(const Arranging& arranging) {
    std::vector<Set> sets;
    for (const auto& triples : arranging.sets) {
        auto& set = sets.emplace_back();
        // A triple carries no joker flag, so a missing colour stands for it.
        for (const auto& t : triples) set.push_back({t.id, t.colour, t.number, !t.colour.has_value()});
    }
    std::vector<At> cells;
    for (const auto& pair : arranging.at) cells.push_back({pair[0], pair[1]});
    Layout out = shared(sets, cells);
    return {std::move(sets), std::move(out)};
}

// Lists all tiles of each draft set that has no equal in the base, not just the tiles added. With
// base {1,2,3}, {4,5} and draft {3,1,2}, {4,5,6} the result is 4, 5, 6: sorting both sides makes a
// mere reordering count as unchanged.
std::vector<std::uint32_t> trying(const std::vector<Set>& base, const std::vector<Set>& draft) {
    std::vector<std::vector<std::uint32_t>> bases;
    for (const auto& set : base) {
        auto ids = ids_of(set);
        std::sort(ids.begin(), ids.end());
        bases.push_back(std::move(ids));
    }
    std::vector<std::uint32_t> out;
    for (const auto& set : draft) {
        auto ids = ids_of(set);
        std::sort(ids.begin(), ids.end());
        if (std::find(bases.begin(), bases.end(), ids) != bases.end()) continue;
        for (const auto& t : set) out.push_back(t.id);
    }
    return out;
}

}  // namespace tilerummy::layout
