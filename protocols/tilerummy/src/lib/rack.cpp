/*
 * Works out where each tile sits on the player's rack and converts that to and from stored JSON. A
 * stored entry becomes an Arrangement through read, kept brings it into line with the tiles now
 * held, the sorting and placing functions derive new arrangements from it, and laid_out passes the
 * result to the grid. The functions share no state: each takes its input by const reference and
 * returns a fresh value, so a caller must keep the result. Cells are requests rather than final
 * positions, since the grid does the last placing.
 */
#include "protocols/tilerummy/src/lib/rack.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

namespace tilerummy::rack {

namespace {

bool has(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool on(const std::vector<Tile>& rack, std::uint32_t id) {
    return std::any_of(rack.begin(), rack.end(), [&](const Tile& t) { return t.id == id; });
}

// All or nothing: one element that is negative, fractional, not a number or above 4294967295
// rejects the whole list, so a caller never gets part of one.
std::optional<std::vector<std::uint32_t>> ids_in(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::uint32_t> out;
    for (const auto& e : value) {
        // A number may be held as signed although it is not negative; it counts as an id too.
        if (!e.is_number_unsigned() && !(e.is_number_integer() && e.get<std::int64_t>() >= 0)) return std::nullopt;
        const auto n = e.get<std::uint64_t>();
        if (n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        out.push_back(static_cast<std::uint32_t>(n));
    }
    return out;
}

// An entry without a usable time gives 0, which puts it behind those with a positive time when
// stale sorts by age.
std::int64_t time_of(const Json& entry) {
    if (!entry.is_object()) return 0;
    const auto at = entry.find("at");
    if (at == entry.end()) return 0;
    if (at->is_number_integer() && !at->is_number_unsigned()) return at->get<std::int64_t>();
    if (at->is_number_unsigned()) {
        const auto n = at->get<std::uint64_t>();
        // A value too large for the signed type becomes 0 instead of wrapping to a negative time.
        return n > std::uint64_t(std::numeric_limits<std::int64_t>::max()) ? 0 : std::int64_t(n);
    }
    return 0;
}

}  // namespace

// Accepts two forms. The grid's own is tried first; failing that, "rows" must hold exactly two id
// lists, where the list gives the row and the position in it the column. [[7, 9], [4]] puts 7 at
// column 0 and 9 at column 1 of row 0, and 4 at column 0 of row 1.
std::optional<Arrangement> read(const Json& entry) {
    if (auto cells = grid::read<std::uint32_t>(entry)) {
        Arrangement out;
        for (const auto& [id, cell] : *cells) out.push_back({id, cell});
        return out;
    }
    if (!entry.is_object()) return std::nullopt;
    const auto rows = entry.find("rows");
    if (rows == entry.end() || !rows->is_array() || rows->size() != 2) return std::nullopt;
    Arrangement out;
    for (std::size_t r = 0; r < 2; ++r) {
        const auto ids = ids_in((*rows)[r]);
        if (!ids) return std::nullopt;
        for (std::size_t c = 0; c < ids->size(); ++c) out.push_back({(*ids)[c], {c, r}});
    }
    return out;
}

Json stored(const Arrangement& cells, std::int64_t at) {
    grid::Kept<std::uint32_t> kept;
    for (const auto& p : cells) kept.emplace_back(p.id, p.cell);
    return grid::stored(kept, at);
}

// Never fails: a missing or unreadable list counts as no drawn tiles.
std::vector<std::uint32_t> read_drawn(const Json& entry) {
    if (!entry.is_object()) return {};
    const auto member = entry.find("drawn");
    if (member == entry.end()) return {};
    return ids_in(*member).value_or(std::vector<std::uint32_t>{});
}

Json stored_drawn(const std::vector<std::uint32_t>& ids, std::int64_t at) {
    Json out = Json::object();
    out["drawn"] = Json::array();
    for (auto id : ids) out["drawn"].push_back(id);
    out["at"] = at;
    return out;
}

// The current game is left out before counting, so it is never named and takes none of the kept
// places.
std::vector<std::string> stale(const Json& kind, const std::string& game) {
    if (!kind.is_object()) return {};
    std::vector<std::pair<std::int64_t, std::string>> games;
    for (const auto& [id, entry] : kind.items())
        if (id != game) games.emplace_back(time_of(entry), id);
    // Descending by time, then by id, so games with equal times still fall in a fixed order.
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<std::string> out;
    // The first KEPT_GAMES entries are the newest and stay. With 13 other games the two oldest are
    // returned, with 11 or fewer none.
    for (std::size_t k = KEPT_GAMES; k < games.size(); ++k) out.push_back(games[k].second);
    return out;
}

// After a new action by the receiver, the answer is whatever the rack holds now and did not hold
// before. In other cases, as when an opponent moves or there is no earlier view, the remembered
// tiles stay as long as they are on the rack.
std::vector<std::uint32_t> drawn(const View* before, const View& now, const std::vector<std::uint32_t>& remembered) {
    const bool seated = now.seat && *now.seat >= 0;
    const bool own_action = seated && now.last && now.last->seat == static_cast<std::uint64_t>(*now.seat);
    const bool fresh_action = before && (!before->last || !(*before->last == *now.last));
    if (own_action && fresh_action) {
        // An own action that brought no tiles gives an empty list, which drops the remembered
        // ones.
        std::vector<std::uint32_t> out;
        for (const auto& t : now.rack)
            if (!on(before->rack, t.id)) out.push_back(t.id);
        return out;
    }
    std::vector<std::uint32_t> out;
    for (auto id : remembered)
        if (on(now.rack, id)) out.push_back(id);
    return out;
}

// Tiles that left the rack lose their cells, the rest stay put, and newcomers are appended one by
// one in sorted order.
Arrangement kept(const Arrangement& cells, const std::vector<Tile>& rack, bool by_colour) {
    Arrangement out;
    for (const auto& p : cells)
        if (on(rack, p.id)) out.push_back(p);
    for (const auto& t : sorted(rack, by_colour)) {
        if (std::any_of(out.begin(), out.end(), [&](const TilePlace& p) { return p.id == t.id; })) continue;
        // Counted afresh for each newcomer, because the one before it changed the balance. Tiles
        // in rows past the second are ignored here.
        std::size_t count[2] = {0, 0};
        for (const auto& p : out)
            if (p.cell.row < 2) ++count[p.cell.row];
        // The shorter row gets the tile; a tie goes to row 0.
        const std::size_t row = count[1] < count[0] ? 1 : 0;
        // Empty means the row has no tile and the newcomer takes column 0. A row whose only tile
        // is at column 0 gives column 1. Gaps are not filled: columns 0 and 5 lead to column 6.
        std::optional<std::size_t> last;
        for (const auto& p : out)
            if (p.cell.row == row) last = std::max(last.value_or(0), p.cell.column);
        out.push_back({t.id, {last ? *last + 1 : 0, row}});
    }
    return out;
}

Arrangement sorted_cells(const std::vector<Tile>& rack, bool by_colour) {
    const auto tiles = sorted(rack, by_colour);
    // The upper row takes the odd tile: 7 tiles split into 4 and 3, so the fifth starts the lower
    // row at column 0.
    const std::size_t top = tiles.size() - tiles.size() / 2;
    Arrangement out;
    for (std::size_t k = 0; k < tiles.size(); ++k)
        out.push_back({tiles[k].id, k < top ? grid::Cell{k, 0} : grid::Cell{k - top, 1}});
    return out;
}

// Sorts within rows: a tile keeps its row but gets a new column, which also closes gaps. Without
// an arrangement the tiles are split into two halves instead.
Arrangement sorted_rows(const std::optional<Arrangement>& cells, const std::vector<Tile>& rack, bool by_colour) {
    if (!cells || cells->empty()) return sorted_cells(rack, by_colour);
    const auto tiles = sorted(rack, by_colour);
    std::vector<std::optional<std::size_t>> rows(tiles.size());
    std::map<std::size_t, std::size_t> counts;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        for (const auto& p : *cells)
            if (p.id == tiles[k].id) {
                rows[k] = p.cell.row;
                break;
            }
        if (rows[k]) ++counts[*rows[k]];
    }
    // Runs after the known rows are counted, so a tile without a cell sees how full they are. It
    // takes the first row with fewer than 20 tiles; tiles that already had a row are not moved by
    // this limit.
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (rows[k]) continue;
        std::size_t row = 0;
        while (counts[row] >= 20) ++row;
        rows[k] = row;
        ++counts[row];
    }
    Arrangement out;
    // The next free column per row. Tiles in rows 0, 1, 0 get columns 0, 0, 1.
    std::map<std::size_t, std::size_t> columns;
    for (std::size_t k = 0; k < tiles.size(); ++k) out.push_back({tiles[k].id, {columns[*rows[k]]++, *rows[k]}});
    return out;
}

// The tile is lifted first, so its old cell counts as free and it cannot push itself.
Arrangement placed(const Arrangement& cells, std::uint32_t id, std::size_t column, std::size_t row) {
    Arrangement out;
    for (const auto& p : cells)
        if (p.id != id) out.push_back(p);
    const auto taken = [&](std::size_t c) {
        return std::any_of(out.begin(), out.end(), [&](const TilePlace& p) { return p.cell == grid::Cell{c, row}; });
    };
    // Length of the unbroken run of tiles starting at the target. Only these move right by one,
    // and the first gap absorbs the push: with tiles at 2, 3 and 5, a drop on 2 moves them to 3, 4
    // and 5.
    std::size_t run = 0;
    while (taken(column + run)) ++run;
    for (auto& p : out)
        if (p.cell.row == row && p.cell.column >= column && p.cell.column < column + run) ++p.cell.column;
    out.push_back({id, {column, row}});
    return out;
}

// The whole group is lifted before any of it is laid, so its old cells do not get in the way.
// Going left to right, each tile pushes only what lies at or beyond its own column, never a group
// tile already laid.
Arrangement placed_all(const Arrangement& cells, const std::vector<std::uint32_t>& ids, std::size_t column,
                       std::size_t row) {
    Arrangement out;
    for (const auto& p : cells)
        if (!has(ids, p.id)) out.push_back(p);
    for (std::size_t k = 0; k < ids.size(); ++k) out = placed(out, ids[k], column + k, row);
    return out;
}

// Each tile claims column 0 of the row, so several can share a cell until laid_out has the grid
// settle it. Walking backwards leaves the first id last in the list.
Arrangement in_row_all(const Arrangement& cells, const std::vector<std::uint32_t>& ids, std::size_t row) {
    Arrangement out = cells;
    for (auto k = ids.size(); k-- > 0;) {
        std::erase_if(out, [&](const TilePlace& p) { return p.id == ids[k]; });
        out.push_back({ids[k], {0, row}});
    }
    return out;
}

std::vector<grid::Placed<std::uint32_t>> laid_out(const grid::Grid& rack, const Arrangement& cells) {
    std::vector<grid::Item<std::uint32_t>> items;
    grid::Kept<std::uint32_t> claims;
    for (const auto& p : cells) {
        items.push_back({p.id, 1});
        claims.emplace_back(p.id, p.cell);
    }
    return rack.arranged(items, claims);
}

// Wall-clock time, so that stamps from different runs of the program can be compared.
std::int64_t now_ms() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return ms < 0 ? 0 : static_cast<std::int64_t>(ms);
}

}  // namespace tilerummy::rack
