// The table's side of drags and drops: what a carry takes along, the pointer followed
// over the table area, and every drop resolved into a new working table, rack or
// layout, refused silently when it does not apply.

#include <algorithm>
#include <cmath>
#include <limits>

#include "morvane-kit/base/context.h"
#include "protocols/tilerummy/src/view/table.h"

namespace tilerummy::view {

namespace {

bool has(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool in_rack(const Draft& draft, std::uint32_t id) {
    return std::any_of(draft.rack.begin(), draft.rack.end(), [&](const Tile& t) { return t.id == id; });
}

// Saturates instead of casting blindly, since casting a double outside the target's range is
// undefined: NaN and negatives give 0, values from 2^64 up give the maximum.
std::uint64_t count_of(double value) {
    if (!(value > 0)) return 0;
    if (value >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

std::size_t size_of(std::uint64_t n) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::size_t>::max()));
}

// The pointer leads into the placement passed in, so it must not outlive it; null when no placed
// set has this key.
const layout::Placed* record_of(const TablePlacement& placement, std::uint64_t set) {
    for (const auto& p : placement.placed)
        if (p.key == set) return &p;
    return nullptr;
}

grid::Grid grid_of(const TablePlacement& placement) {
    return {size_of(placement.columns), size_of(placement.rows)};
}

}  // namespace

// ---- dropping

void TileRummyTable::drop_tile(std::uint32_t tile, const Spot& spot) {
    // The carry ends here even when the drop is refused below, and the exchange empties the group
    // so that the next drop cannot pick it up again.
    carrying_.reset();
    const auto taken = std::exchange(carried_ids_, {});
    if (past_ || !play_possible()) return;
    const auto start = own();

    // A group moves only when the dropped tile belongs to it; otherwise the carried ids are
    // ignored and the tile moves alone. A group drop clears all marks, a single drop only its own
    // tile's.
    if (taken.size() >= 2 && has(taken, tile)) {
        const auto result = moved_many(draft_, taken, spot, start);
        if (result) {
            marks_ = {};
            request(arrange(*result));
        }
        notify();
        return;
    }

    // Read before the draft changes: splitting and joining need to know where the sets stood
    // before this tile left.
    const auto placement = table_placed();
    const auto result = moved(draft_, tile, spot, start);
    if (!result) {
        notify();
        return;
    }
    std::vector<Set> sets = result->sets;
    std::optional<layout::Layout> cells;
    if (placement) {
        // A split is tried first. Its pair is remembered in split_pairs_, which accepted consults
        // on later drops to decide whether two sets may be joined across the gap.
        if (auto split = split_out(*placement, result->sets, tile)) {
            sets = std::move(split->sets);
            cells = std::move(split->cells);
            split_pairs_.push_back(std::move(split->pair));
        } else {
            std::optional<Joined> join;
            const std::size_t n = placement->sets.size();
            // Dropped at the front, the target is the right half, so the search is for a left
            // partner; the branch for the end of a set searches for the right partner instead. The
            // first accepted pair ends the search, even if the join then yields nothing.
            if (const auto* in = std::get_if<InSet>(&spot); in && in->position == 0) {
                for (std::size_t i = 0; i < n && !join; ++i)
                    if (const auto cell = accepted(split_pairs_, *placement, i, size_of(in->set))) {
                        join = joined_across(*placement, result->sets, tile, i, size_of(in->set), *cell);
                        break;
                    }
            } else if (const auto* end = std::get_if<EndOfSet>(&spot)) {
                for (std::size_t k = 0; k < n && !join; ++k)
                    if (const auto cell = accepted(split_pairs_, *placement, size_of(end->set), k)) {
                        join = joined_across(*placement, result->sets, tile, size_of(end->set), k, *cell);
                        break;
                    }
            }
            if (join) {
                sets = std::move(join->sets);
                cells = std::move(join->cells);
            } else {
                // Neither split nor join: the former cells are kept with the tile taken out.
                cells = layout::lifted(placement->sets, placement->placed, tile);
            }
        }
    }
    if (cells) hold_table(std::move(*cells));
    marks_ = marks_.without({tile});
    request(arrange(Draft{std::move(sets), result->rack}));
    notify();
}

void TileRummyTable::drop_tile_at(std::uint32_t tile, std::uint64_t column, std::uint64_t row) {
    // Both copies are needed before drop_tile, which empties carried_ids_ and changes the draft.
    // The drop itself only makes a new set; the rest of the method finds that set again and pins
    // it to the cell.
    const auto ids = carried_ids_;
    const auto placement = table_placed();
    drop_tile(tile, NewSet{});
    const grid::Cell at{size_of(column), size_of(row)};
    if (ids.size() >= 2 && has(ids, tile)) {
        if (!placement) return;
        for (const auto& set : draft_.sets) {
            const auto set_ids = ids_of(set);
            // Same size and every carried id present, in whatever order, because the laid order
            // may differ from the order of the carry.
            if (set_ids.size() != ids.size() ||
                !std::all_of(ids.begin(), ids.end(), [&](std::uint32_t id) { return has(set_ids, id); }))
                continue;
            // The new set comes first in the layout, followed by the places from before the drop
            // with the carried tiles lifted out.
            layout::Layout cells{{set_ids, at}};
            auto rest = layout::kept_from(placement->placed, placement->sets);
            for (auto id : ids) rest = layout::lifted_from(rest, id);
            cells.insert(cells.end(), rest.begin(), rest.end());
            keep_table(std::move(cells));
            return;
        }
        return;
    }
    // For a single tile, the set to pin is the one that holds nothing else. If there is none, no
    // cell is kept.
    for (const auto& set : draft_.sets)
        if (set.size() == 1 && set[0].id == tile) {
            layout::Layout cells{{{tile}, at}};
            cells.insert(cells.end(), table_layout_.begin(), table_layout_.end());
            keep_table(std::move(cells));
            return;
        }
}

void TileRummyTable::join_from_the_left(std::uint32_t tile, std::uint64_t set, std::uint64_t column, std::uint64_t row) {
    if (set >= draft_.sets.size()) return;
    // Copied because the drop replaces the draft's sets, after which the index may name another
    // set.
    const Set before = draft_.sets[size_of(set)];
    drop_tile(tile, InSet{set, 0});
    Set rest;
    for (const auto& t : before)
        if (t.id != tile) rest.push_back(t);
    // The drop worked if some set now reads as the tile followed by the former set: ids 5, 6, 7
    // with tile 4 must give 4, 5, 6, 7. Otherwise the layout stays as it is. The tile is left out
    // of the rest, so a set's own tile can also move to its front.
    auto expected = ids_of(rest);
    expected.insert(expected.begin(), tile);
    if (std::none_of(draft_.sets.begin(), draft_.sets.end(), [&](const Set& s) { return ids_of(s) == expected; })) return;
    keep_table(layout::joined(table_layout_, rest, tile, {size_of(column), size_of(row)}));
}

// Serves two cases: a tile already in the rack is rearranged, and one from the table first goes
// back through drop_tile and is then given its place.
void TileRummyTable::drop_on_rack(std::uint32_t tile, std::uint64_t column, std::uint64_t row) {
    carrying_.reset();
    const auto taken = std::exchange(carried_ids_, {});
    bool within = in_rack(draft_, tile);
    std::vector<std::uint32_t> group{tile};
    if (within) {
        // A group is rearranged together only if all of it lies in the rack; otherwise just the
        // dropped tile moves.
        if (taken.size() >= 2 && has(taken, tile) &&
            std::all_of(taken.begin(), taken.end(), [&](std::uint32_t id) { return in_rack(draft_, id); }))
            group = taken;
    } else {
        // Put back because drop_tile takes the group from this field; without it only the one tile
        // would return.
        carried_ids_ = taken;
        drop_tile(tile, Rack{});
    }
    // A tile still outside the rack here had its return refused, so there is nothing to place.
    if (!in_rack(draft_, tile) || !view_) {
        notify();
        return;
    }
    const auto order = settings::rack_order(context_);
    const bool colour = order == settings::RackOrder::colour;
    const auto current = shown_cells();
    const auto cell = std::find_if(current.begin(), current.end(), [&](const rack::TilePlace& p) { return p.id == tile; });
    if (cell == current.end()) within = false;
    // Stays false for a tile that came from the table, so such a tile never switches the rack to
    // the player's own order.
    const bool same_row = within && cell->cell.row == row;
    marks_ = marks_.without(group);
    rack::Arrangement next;
    // In own order the group goes to the exact cell. In a sorted order, a move within the row
    // switches the setting to own and starts from the cells now shown. A move to another row, or
    // from the table, keeps the sorted order: only the row counts, and the column is settled by
    // the sorting.
    if (order == settings::RackOrder::own) {
        next = rack::placed_all(current, group, size_of(column), size_of(row));
    } else if (within && same_row) {
        settings::set_rack_order(settings::RackOrder::own, context_);
        next = rack::placed_all(current, group, size_of(column), size_of(row));
    } else {
        const auto rows = rack::sorted_rows(rack_cells_, view_->rack, colour);
        next = rack::sorted_rows(rack::in_row_all(rows, group, size_of(row)), view_->rack, colour);
    }
    keep_cells(std::move(next));
    notify();
}

// Turns a pointer into coordinates relative to the table frame, or nothing when it is outside or
// the frame's bounds are not known.
std::optional<std::pair<float, float>> TileRummyTable::frame_pointer(float x, float y) const {
    if (!frame_bounds_ || !frame_bounds_->holds(x, y)) return std::nullopt;
    return std::pair{x - frame_bounds_->x, y - frame_bounds_->y};
}

grid::Cell TileRummyTable::cell_under(float x, float y) const {
    const View* d = described();
    if (!d) return {};
    // A cell is 1.1 tiles wide and 1.7 high at the current zoom. With a tile of 40, scale 1 and no
    // offset, the point (100, 100) gives column 100 / 44 = 2 and row 100 / 68 = 1. Points left of
    // or above the content count as column or row 0.
    const float t = table_fit(*d, !past_).tile * zoom_.scale;
    return {size_of(count_of(std::floor((x + zoom_.x) / (1.1f * t)))),
            size_of(count_of(std::floor((y + zoom_.y) / (1.7f * t))))};
}

namespace {

// The width is half-open: a placement at column 2 with width 4 covers columns 2 to 5. Since the
// width holds the free cell after the tiles, a pointer just behind a set still hits it.
const layout::Placed* covering(const TablePlacement& placement, grid::Cell cell) {
    for (const auto& p : placement.placed)
        if (p.cell.row == cell.row && p.cell.column <= cell.column && cell.column < p.cell.column + p.width) return &p;
    return nullptr;
}

}  // namespace

// The set whose last tile stands just left of the cell. A placement's width holds a free
// cell after its tiles, so a new set pinned there would be pushed one cell on.
std::optional<std::uint64_t> TileRummyTable::ended_before(std::uint64_t column, std::uint64_t row) const {
    const auto placement = table_placed();
    if (!placement) return std::nullopt;
    // Counts tiles, not the placement's width: three tiles from column 2 end just before column 5.
    // Keys beyond the sets are skipped because they index no set.
    for (const auto& p : placement->placed)
        if (p.key < placement->sets.size() && p.cell.row == size_of(row) &&
            p.cell.column + placement->sets[p.key].size() == size_of(column))
            return p.key;
    return std::nullopt;
}

bool TileRummyTable::on_felt(float x, float y) const {
    const auto placement = table_placed();
    if (!placement || !view_) return true;
    return covering(*placement, cell_under(x, y)) == nullptr;
}

// The result tells whether the pointer was over a table that can be read, not whether the drop
// applied; a refused drop also returns true.
bool TileRummyTable::drop_on_table(std::uint32_t tile, float x, float y) {
    if (!view_) return false;
    const auto at = frame_pointer(x, y);
    if (!at) return false;
    const auto placement = table_placed();
    if (!placement) return false;
    const grid::Cell cell = cell_under(at->first, at->second);
    const auto* under = covering(*placement, cell);
    const layout::Placed* right = nullptr;
    // Looks for a set that starts exactly one cell to the right, which the tile would then touch.
    for (const auto& p : placement->placed)
        if (!right && p.cell.row == cell.row && p.cell.column == cell.column + 1) right = &p;
    // A set under the pointer wins and takes the tile at its end. Next comes the set just to the
    // right, which takes it at its front and grows leftwards from this cell. Only then does the
    // tile become a new set here.
    if (under) drop_tile(tile, EndOfSet{under->key});
    else if (right) join_from_the_left(tile, right->key, cell.column, cell.row);
    else drop_tile_at(tile, cell.column, cell.row);
    return true;
}

void TileRummyTable::drop_set(std::uint64_t set) {
    // Cleared before any check, so the drag is over whether or not the set finds a place. State 2
    // means no drag is under way.
    const SetDrag drag = std::exchange(set_drag_, SetDrag{});
    notify();
    if (drag.state == 2 || drag.set != set) return;
    const auto placement = table_placed();
    if (!placement) return;
    const auto* record = record_of(*placement, set);
    if (!record) return;
    const grid::Grid g = grid_of(*placement);
    const grid::Cell land = g.landing(size_of(drag.column), size_of(drag.row), size_of(drag.grab), record->width);
    const std::size_t w = g.width(record->width);
    // The set moves only if it fits within the columns and overlaps no other; otherwise it stays
    // where it was.
    if (land.column + w <= g.effective_columns() && !grid::Grid::overlaps(placement->placed, record->key, land, w))
        move_set(set, land.column, land.row);
}

void TileRummyTable::move_set(std::uint64_t set, std::uint64_t column, std::uint64_t row) {
    const auto placement = table_placed();
    if (!placement) return;
    notify();
    const auto* record = record_of(*placement, set);
    if (!record) return;
    const grid::Grid g = grid_of(*placement);
    // No result means the move is refused, and marks and layout stay untouched. A successful move
    // unmarks the tiles of the set.
    const auto moved = g.moved(placement->placed, record->key, grid::Cell{size_of(column), size_of(row)});
    if (!moved) return;
    if (set < placement->sets.size()) marks_ = marks_.without(ids_of(placement->sets[size_of(set)]));
    keep_table(layout::kept_from(*moved, placement->sets));
}

// ---- dragging

bool TileRummyTable::tiles_movable() const { return !past_ && play_possible(); }

bool TileRummyTable::rack_movable() const { return view_ && view_->seated(); }

// Returns what is drawn under the pointer together with the ids the drop will move. carry_start
// stores both, and drop_tile later uses the ids.
std::pair<DragTile, std::vector<std::uint32_t>> TileRummyTable::dragged(const Tile& tile, float size) const {
    std::vector<Tile> all;
    for (const auto& set : draft_.sets) all.insert(all.end(), set.begin(), set.end());
    all.insert(all.end(), draft_.rack.begin(), draft_.rack.end());
    const auto tile_of = [&](const std::vector<Tile>& list, std::uint32_t id) -> const Tile* {
        const auto at = std::find_if(list.begin(), list.end(), [&](const Tile& t) { return t.id == id; });
        return at == list.end() ? nullptr : &*at;
    };
    std::vector<Tile> ordered;
    // Marked tiles in the order of mark_order; ids found neither on the table nor in the rack fall
    // out.
    for (auto id : mark_order())
        if (const Tile* t = tile_of(all, id)) ordered.push_back(*t);
    // Grabbing a marked tile takes every marked tile along; grabbing an unmarked one takes only
    // itself and leaves the marks out of it.
    const std::vector<std::uint32_t> ids = marks_.marked(tile.id) ? laid_order(marks_.ids, ordered)
                                                                  : std::vector<std::uint32_t>{tile.id};
    std::vector<Tile> group;
    for (auto id : ids)
        if (const Tile* t = tile_of(ordered, id)) group.push_back(*t);
    DragTile out;
    out.palette = board_.palette;
    out.size = size;
    // The first tile of the group leads, not necessarily the one grabbed. carry_start makes that
    // leader the carried tile.
    if (!group.empty() && ids.size() > 1) {
        out.tile = group.front();
        out.rest.assign(group.begin() + 1, group.end());
    } else {
        out.tile = tile;
    }
    return {out, ids};
}

void TileRummyTable::carry_start(const DragTile& payload, std::vector<std::uint32_t> ids) {
    // A carry often starts near an edge; disarming keeps the table from scrolling until the
    // pointer has been clear of the edges once.
    edge_armed_ = false;
    carrying_ = payload.tile.id;
    carried_ids_ = std::move(ids);
    notify();
}

void TileRummyTable::carry(float x, float y, Bounds area) {
    pointer_inside_ = area.holds(x, y);
    // Outside the area the last inside position is kept, and pointer_inside_ alone says that it is
    // stale.
    if (pointer_inside_) pointer_ = {x - area.x, y - area.y};
    keep_edging(area.width, area.height);
}

void TileRummyTable::hold(float x, float y, Bounds area, std::uint64_t set, std::uint64_t grab) {
    pointer_inside_ = area.holds(x, y);
    pointer_ = {x - area.x, y - area.y};
    if (pointer_inside_ && view_) {
        const grid::Cell cell = cell_under(pointer_.first, pointer_.second);
        const SetDrag next{0, set, cell.column, cell.row, grab};
        // Redraws only when the cell, set or grab changes, so moves within one cell cost nothing.
        // Outside the area the drag is dropped and begins again on return.
        if (set_drag_ != next) {
            set_drag_ = next;
            notify();
        }
    } else if (set_drag_.state != 2) {
        set_drag_ = SetDrag{};
        notify();
    }
    keep_edging(area.width, area.height);
}

namespace {

constexpr float EDGE_BAND = 36;
constexpr float EDGE_STEP = 14;

// For an extent of 300, positions below 36 step by -14, those above 264 by 14, and those between
// not at all.
float edge_step(float p, float extent) {
    if (p < EDGE_BAND) return -EDGE_STEP;
    if (p > extent - EDGE_BAND) return EDGE_STEP;
    return 0;
}

}  // namespace

// Timer and flag are reset together; keep_edging trusts the flag to tell whether a timer must be
// started.
void TileRummyTable::stop_edging() {
    edging_ = morvane_kit::Timer{};
    edging_on_ = false;
}

void TileRummyTable::keep_edging(float width, float height) {
    if (pointer_inside_) {
        const float dx = edge_step(pointer_.first, width), dy = edge_step(pointer_.second, height);
        // Armed once the pointer was inside away from every edge.
        if (dx == 0 && dy == 0) edge_armed_ = true;
        // Scrolling needs a zoomed table, since at scale 1 there is no hidden part to scroll to.
        if (zoom_.scale > 1.0f && edge_armed_ && (dx != 0 || dy != 0)) {
            if (!edging_on_) {
                edging_on_ = true;
                // One timer serves the whole stay at the edge: later moves only update pointer_,
                // which each tick reads afresh, while width and height stay those of the start. A
                // step of 14 every 30 ms makes about 467 units a second.
                edging_ = timers_->every(std::chrono::milliseconds(30), [this, width, height] { edge_tick(width, height); });
            }
            return;
        }
    }
    stop_edging();
}

void TileRummyTable::edge_tick(float width, float height) {
    // Checked again on each tick because the carry can end or the zoom change without the pointer
    // moving, and then nothing else would stop the timer.
    const bool dragging = carrying_.has_value() || set_drag_.state != 2;
    if (!pointer_inside_ || !dragging) return stop_edging();
    const float dx = edge_step(pointer_.first, width), dy = edge_step(pointer_.second, height);
    if ((dx == 0 && dy == 0) || !(zoom_.scale > 1.0f)) return stop_edging();
    const auto moved = [&](float offset, float step, float extent) {
        // Same limits as in Zoom::by: at scale 2 and an extent of 300 the offset stays between 0
        // and 300.
        return std::min(std::max(offset + step, 0.0f), std::max(0.0f, zoom_.scale * extent - extent));
    };
    zoom_.x = moved(zoom_.x, dx, width);
    zoom_.y = moved(zoom_.y, dy, height);
    // The table slides under a resting pointer, so the cell below it changes without a move event
    // and is worked out anew.
    if (set_drag_.state != 2 && view_) {
        const grid::Cell cell = cell_under(pointer_.first, pointer_.second);
        set_drag_.column = cell.column;
        set_drag_.row = cell.row;
    }
    notify();
}

// The measured bounds when there are any, else the computed frame size, so zooming also works
// before a measurement.
std::pair<float, float> TileRummyTable::frame_size() const {
    if (frame_bounds_) return {frame_bounds_->width, frame_bounds_->height};
    return {static_cast<float>(frame_width()), static_cast<float>(frame_height())};
}

void TileRummyTable::wheel(double dx, double dy, bool control, double x, double y) {
    const auto [w, h] = frame_size();
    if (control) {
        // One notch (120) zooms by 1.25.
        zoom_ = zoom_.by(std::pow(1.25f, float(dy) / 120.0f), float(x), float(y), w, h);
    } else {
        // A factor of 1 about the origin changes neither scale nor offset; it is used only to
        // clamp the shifted offsets to the content.
        zoom_ = zoom::Zoom{zoom_.x - float(dx), zoom_.y - float(dy), zoom_.scale}.by(1, 0, 0, w, h);
    }
    notify();
}

void TileRummyTable::pinch(double factor, double x, double y) {
    // Refuses zero, negative and NaN factors alike.
    if (!(factor > 0)) return;
    const auto [w, h] = frame_size();
    zoom_ = zoom_.by(float(factor), float(x), float(y), w, h);
    notify();
}

void TileRummyTable::pan(double dx, double dy) {
    const auto [w, h] = frame_size();
    zoom_ = zoom::Zoom{zoom_.x - float(dx), zoom_.y - float(dy), zoom_.scale}.by(1, 0, 0, w, h);
    notify();
}

void TileRummyTable::carry_ended() {
    // A lift held by staging outlasts the end of a carry; likewise only a set drag of state 0, the
    // one hold makes, is cleared below, not a staged one of state 1.
    if (lift_held_) return;
    carrying_.reset();
    carried_ids_.clear();
    pointer_inside_ = false;
    if (set_drag_.state == 0) set_drag_ = SetDrag{};
    notify();
}

// ---- staging

namespace {

// Reads plain digits only: empty text, signs, blanks and values too large for N give nothing.
template <class N>
std::optional<N> number_of(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so n cannot wrap. For 32 bits, 429496729 followed by 5 passes,
        // as (4294967295 - 5) / 10 = 429496729; followed by 6 it is refused.
        if (n > (std::numeric_limits<N>::max() - digit) / 10) return std::nullopt;
        n = n * 10 + digit;
    }
    return static_cast<N>(n);
}

// Empty parts are kept and there is always at least one part: "a--b" gives "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto cut = text.find(at);
        out.push_back(text.substr(0, cut));
        if (cut == std::string_view::npos) return out;
        text.remove_prefix(cut + 1);
    }
}

// The numbers of a "-" list, skipping the parts that do not read.
std::vector<std::uint64_t> numbers(std::string_view text) {
    // Skipped parts shorten the list, so "1-x-3" gives two numbers; callers check the length
    // before they index.
    std::vector<std::uint64_t> out;
    for (auto part : split(text, '-'))
        if (auto n = number_of<std::uint64_t>(part)) out.push_back(*n);
    return out;
}

// "t-s": the tile before the first "-", the set after it.
std::optional<std::pair<std::uint32_t, std::uint64_t>> tile_and_set(std::string_view text) {
    const auto cut = text.find('-');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto tile = number_of<std::uint32_t>(text.substr(0, cut));
    // The rest must be digits throughout, so "3-4-5" is refused rather than cut short.
    const auto set = number_of<std::uint64_t>(text.substr(cut + 1));
    if (!tile || !set) return std::nullopt;
    return std::pair{*tile, *set};
}

// Writes rest only on a match, so a chain of tests can share one variable.
bool starts(std::string_view text, std::string_view word, std::string_view& rest) {
    if (!text.starts_with(word)) return false;
    rest = text.substr(word.size());
    return true;
}

}  // namespace

void TileRummyTable::stage(std::string_view text) {
    if (text.empty()) return;
    // Pieces run from left to right, each on the table the one before left:
    // "mark-3+markto-5+new-marked" marks first and then lays the marked group.
    for (auto piece : split(text, '+'))
        if (!piece.empty()) stage_one(piece);
}

void TileRummyTable::lay_first_rack_tiles() {
    if (!view_) return;
    if (shown_sets(*view_, true).size() < 2) {
        // The ids are copied first, so the loop does not depend on a rack that changes as tiles
        // are laid.
        const auto ids = ids_of(view_->rack);
        for (std::size_t k = 0; k < std::min<std::size_t>(3, ids.size()); ++k) drop_tile(ids[k], NewSet{});
    }
}

bool TileRummyTable::layable() const { return !past_ && !marks_.ids.empty() && tiles_movable(); }

void TileRummyTable::lay_marked(const QString& place) {
    if (!layable()) return;
    const std::uint32_t first = marks_.ids.front();
    std::optional<Tile> found;
    for (const auto& set : draft_.sets)
        for (const auto& t : set)
            if (!found && t.id == first) found = t;
    for (const auto& t : draft_.rack)
        if (!found && t.id == first) found = t;
    if (!found) return;
    // The group a drag of the first marked tile would carry.
    carried_ids_ = dragged(*found, board_.tile).second;
    // The carried ids set just above turn this into a group drop when more than one tile is
    // marked.
    if (place == "new") drop_tile(found->id, NewSet{});
    else drop_tile_on(found->id, place);
    // A place that names nothing leaves no group behind for the next drop.
    carried_ids_.clear();
}

void TileRummyTable::stage_one(std::string_view c) {
    std::string_view rest;
    if (starts(c, "back-", rest)) {
        if (auto t = number_of<std::uint32_t>(rest)) drop_tile(*t, Rack{});
    } else if (starts(c, "markto-", rest)) {
        // mark takes an int, so larger numbers are capped instead of turning negative.
        if (auto t = number_of<std::uint32_t>(rest)) mark(int(std::min<std::uint32_t>(*t, INT32_MAX)), true);
    } else if (starts(c, "mark-", rest)) {
        if (auto t = number_of<std::uint32_t>(rest)) mark(int(std::min<std::uint32_t>(*t, INT32_MAX)), false);
    } else if (c == "new-marked") {
        if (marks_.ids.empty()) return;
        const std::uint32_t first = marks_.ids.front();
        std::optional<Tile> found;
        for (const auto& set : draft_.sets)
            for (const auto& t : set)
                if (!found && t.id == first) found = t;
        for (const auto& t : draft_.rack)
            if (!found && t.id == first) found = t;
        if (!found) return;
        // Only the ids are used; the size given here affects just the discarded picture.
        carried_ids_ = dragged(*found, 40).second;
        drop_tile(found->id, NewSet{});
    } else if (starts(c, "moved-then-drew-", rest)) {
        const auto n = numbers(rest);
        if (n.size() != 3) return;
        move_set(n[0], n[1], n[2]);
        act("draw");
    } else if (starts(c, "move-", rest)) {
        const auto n = numbers(rest);
        if (n.size() == 3) move_set(n[0], n[1], n[2]);
    } else if (starts(c, "drop-at-", rest)) {
        const auto n = numbers(rest);
        // Checked before the cast, which would otherwise cut a large number down to the id of some
        // other tile.
        if (n.size() == 3 && n[0] <= std::numeric_limits<std::uint32_t>::max())
            drop_tile_at(static_cast<std::uint32_t>(n[0]), n[1], n[2]);
    } else if (starts(c, "front-", rest)) {
        if (auto ts = tile_and_set(rest)) drop_tile(ts->first, InSet{ts->second, 0});
    } else if (starts(c, "end-", rest)) {
        if (auto ts = tile_and_set(rest)) drop_tile(ts->first, EndOfSet{ts->second});
    } else if (starts(c, "rejoin-", rest)) {
        const auto t = number_of<std::uint32_t>(rest);
        if (!t) return;
        // Taking the tile out of the middle of a set splits it and records the pair; dropping it
        // at the end of the left part then goes through the join in drop_tile.
        drop_tile(*t, NewSet{});
        if (split_pairs_.empty()) return;
        // Copied, since the next drop may add to split_pairs_.
        const auto left = split_pairs_.back().first;
        for (std::size_t k = 0; k < draft_.sets.size(); ++k)
            if (ids_of(draft_.sets[k]) == left) {
                drop_tile(*t, EndOfSet{k});
                return;
            }
    } else if (starts(c, "order-", rest)) {
        // Groups are parted by "-" and ids by ".": "order-1.2.3-4.5" lays 1 as a new set, adds 2
        // and 3 to its end, then does the same with 4 and 5. It counts on the new set being the
        // last, and looks up the last index anew for each tile.
        for (auto group : split(rest, '-')) {
            std::vector<std::uint32_t> ids;
            for (auto part : split(group, '.'))
                if (auto id = number_of<std::uint32_t>(part)) ids.push_back(*id);
            if (ids.empty()) continue;
            drop_tile(ids[0], NewSet{});
            for (std::size_t k = 1; k < ids.size(); ++k)
                drop_tile(ids[k], EndOfSet{draft_.sets.empty() ? 0 : draft_.sets.size() - 1});
        }
    } else if (c == "penalty-asked") {
        auto sets = draft_.sets;
        const auto first = std::find_if(sets.begin(), sets.end(), [](const Set& s) { return s.size() > 1; });
        if (first == sets.end()) return;
        const Tile last = first->back();
        // Splits the last tile off the first set of two or more and requests that draft directly,
        // without drop_tile.
        first->pop_back();
        sets.push_back({last});
        request(arrange(Draft{std::move(sets), draft_.rack}));
        penalty_asked_ = true;
        notify();
    } else if (starts(c, "join-left-", rest) || starts(c, "joining-left-", rest)) {
        const bool held = c.starts_with("joining-");
        const auto ts = tile_and_set(rest);
        if (!ts) return;
        const auto placement = table_placed();
        if (!placement) return;
        const auto* record = record_of(*placement, ts->second);
        // A set in column 0 has no cell to its left, and the subtraction below would wrap around.
        if (!record || record->cell.column == 0) return;
        if (held) {
            // The joining form stops in mid-carry: it shows the tile over the cell to the left and
            // drops nothing, with lift_held_ keeping carry_ended from clearing it.
            carrying_ = ts->first;
            lift_held_ = true;
            hover_cell_ = grid::Cell{record->cell.column - 1, record->cell.row};
        } else {
            join_from_the_left(ts->first, ts->second, record->cell.column - 1, record->cell.row);
        }
        notify();
    } else if (c == "zoomed") {
        zoom_ = {0, 0, 2.0f};
        notify();
    } else if (c == "tile-held") {
        if (view_ && !view_->rack.empty()) {
            carrying_ = view_->rack.front().id;
            lift_held_ = true;
        } else {
            carrying_.reset();
            lift_held_ = false;
        }
        notify();
    } else if (c == "rack-own") {
        settings::set_rack_order(settings::RackOrder::own, context_);
    } else if (c == "rack-colour") {
        settings::set_rack_order(settings::RackOrder::colour, context_);
    } else if (c == "wrong") {
        if (view_ && !view_->rack.empty()) drop_tile(view_->rack.front().id, NewSet{});
    } else if (c == "sets-moved") {
        if (!view_) return;
        lay_first_rack_tiles();
        const auto& sets = shown_sets(*view_, true);
        if (sets.empty()) return;
        move_set(sets.size() - 1, 3, 2);
        if (!view_->rack.empty()) drop_tile_at(view_->rack.front().id, 12, 3);
    } else if (c == "set-held" || c == "set-held-over") {
        if (view_) lay_first_rack_tiles();
        const auto placement = table_placed();
        if (!placement || placement->sets.size() < 2) return;
        const std::size_t last = placement->sets.size() - 1;
        const auto* record = record_of(*placement, last);
        if (!record) return;
        grid::Cell cell;
        // The plain form holds the set over a free cell, searched from the row below its own; the
        // other form holds it over the first placed set.
        if (c == "set-held")
            cell = grid_of(*placement).first_free(placement->placed, last, record->width, grid::Cell{0, record->cell.row + 1});
        else
            cell = placement->placed.front().cell;
        set_drag_ = SetDrag{1, last, cell.column, cell.row, 0};
        notify();
    } else if (c == "rack-arranged") {
        if (!view_) return;
        auto cells = shown_cells();
        if (cells.empty()) return;
        std::size_t last = 0;
        // Finds the last tile in reading order, by row and then column. It goes to the first cell,
        // and the tile then in column 2 of row 0 moves to column 4.
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (std::pair(cells[k].cell.row, cells[k].cell.column) >= std::pair(cells[last].cell.row, cells[last].cell.column))
                last = k;
        const std::uint32_t moved_id = cells[last].id;
        cells = rack::placed(cells, moved_id, 0, 0);
        const auto third = std::find_if(cells.begin(), cells.end(), [](const rack::TilePlace& p) { return p.cell == grid::Cell{2, 0}; });
        if (third != cells.end()) {
            // Copied because third points into cells, which the next line replaces.
            const std::uint32_t id = third->id;
            cells = rack::placed(cells, id, 4, 0);
        }
        keep_cells(std::move(cells));
        notify();
    } else if (c == "laying" || c == "laying-two") {
        if (!view_ || view_->rack.empty()) return;
        const auto ids = ids_of(view_->rack);
        const std::size_t count = std::min<std::size_t>(c == "laying" ? 1 : 2, ids.size());
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint32_t id = ids[k];
            std::optional<std::size_t> with;
            // The tile staged earlier counts only while it is among the ids of the view's rack and
            // stands in a set of the draft; then the next tile joins that set instead of opening
            // another.
            if (staged_tile_ && has(ids, *staged_tile_))
                for (std::size_t s = 0; s < draft_.sets.size() && !with; ++s)
                    if (std::any_of(draft_.sets[s].begin(), draft_.sets[s].end(),
                                    [&](const Tile& t) { return t.id == *staged_tile_; }))
                        with = s;
            if (with) {
                drop_tile(id, EndOfSet{*with});
            } else {
                // drop_tile does not report a refusal, so the move is tried first without effect,
                // and the tile is remembered only if it applies.
                if (moved(draft_, id, NewSetInMiddle{}, ids)) staged_tile_ = id;
                drop_tile(id, NewSetInMiddle{});
            }
        }
    }
}

}  // namespace tilerummy::view
