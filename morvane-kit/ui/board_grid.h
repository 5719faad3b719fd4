#pragma once

// The board grid: rows of items one row high and a whole number of cells wide on a
// board of a fixed column count, rows unbounded downwards; and the grid look, the
// geometry a board's drawing and its pointer handling share.
//
// Placing (pure functions over the caller's lists):
//   grid::Grid rack{13, 2};
//   auto placed = rack.arranged(items, grid::read<std::uint32_t>(kept).value_or({}));
//   if (auto next = rack.moved(placed, tile, cell)) placed = *next;
//   store.set(..., grid::stored(kept_pairs, now_ms));
//
// Drawing a board of equal cells (any game): the C++ side keeps a Look and answers
// where a cell, a spot or an item is and which cell lies under a point; QML draws with
// GridBoard (one delegate per cell, placed by these rectangles):
//   grid::Look look{.cell_width = 64, .cell_height = 64, .inset = 0};
//   look.cell_box(3, 2)        // the cell outline, inset on every side
//   look.at(x, y, 8, 8)        // the cell under a board point, if on the board
//   GridBoard { columns: 7; rows: 6; cellWidth: 64; cellHeight: 64
//               cell: Component { GridCell { /* column, row, box given */ } } }

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "morvane-kit/ui/colours.h"

namespace morvane_kit::grid {

using Json = nlohmann::ordered_json;

struct Cell {
    std::size_t column = 0;
    std::size_t row = 0;
    bool operator==(const Cell&) const = default;
};

template <class K>
struct Item {
    K key;
    std::size_t width = 1;  // requested, in cells
};

template <class K>
struct Placed {
    Cell cell;  // the leftmost cell it covers
    K key;
    std::size_t width = 1;  // effective
    bool operator==(const Placed&) const = default;
};

// The place each item last had, in the order kept; the first pair of a key counts.
template <class K>
using Kept = std::vector<std::pair<K, Cell>>;

struct Grid {
    std::size_t columns = 1;  // 0 counts as 1
    std::size_t rows = 0;     // what the owner lays out; placement never reads it

    std::size_t effective_columns() const { return columns == 0 ? 1 : columns; }

    // A requested width as the grid takes it: at least 1, at most a whole row.
    std::size_t width(std::size_t requested) const {
        return requested == 0 ? 1 : std::min(requested, effective_columns());
    }

    // Where a row of len pieces, held by its piece grab, starts when the pointer is over
    // (column, row): shifted left by grab and kept on the board.
    Cell landing(std::size_t column, std::size_t row, std::size_t grab, std::size_t len) const {
        const std::size_t start = grab > column ? 0 : column - grab;
        return {std::min(start, effective_columns() - width(len)), row};
    }

    template <class K>
    Cell first_free(const std::vector<Placed<K>>& placed, const K& key, std::size_t requested, Cell from) const {
        const std::size_t w = width(requested);
        const std::size_t n = effective_columns();
        for (std::size_t row = from.row;; ++row) {
            for (std::size_t column = row == from.row ? from.column : 0; column + w <= n; ++column)
                if (!overlaps(placed, key, {column, row}, w)) return {column, row};
        }
    }

    template <class K>
    std::vector<Placed<K>> arranged(const std::vector<Item<K>>& items, const Kept<K>& kept) const {
        const auto kept_cell = [&](const K& key) -> std::optional<Cell> {
            for (const auto& [k, cell] : kept)
                if (k == key) return cell;
            return std::nullopt;
        };
        const auto listed = [](const std::vector<Placed<K>>& list, const K& key) {
            return std::ranges::any_of(list, [&](const Placed<K>& p) { return p.key == key; });
        };
        std::vector<Placed<K>> list;
        list.reserve(items.size());
        // Kept places that still fit and are free, in item order.
        for (const auto& item : items) {
            const auto cell = kept_cell(item.key);
            const std::size_t w = width(item.width);
            if (cell && cell->column + w <= effective_columns() && !overlaps(list, item.key, *cell, w))
                list.push_back({*cell, item.key, w});
        }
        // Kept places that were lost: the first free place from the kept cell on.
        for (const auto& item : items) {
            const auto cell = kept_cell(item.key);
            if (cell && !listed(list, item.key))
                list.push_back({first_free(list, item.key, item.width, *cell), item.key, width(item.width)});
        }
        // Items never placed: from the top left.
        for (const auto& item : items)
            if (!listed(list, item.key))
                list.push_back({first_free(list, item.key, item.width, Cell{}), item.key, width(item.width)});
        std::vector<Placed<K>> out;
        out.reserve(items.size());
        for (const auto& item : items)
            out.push_back(*std::ranges::find_if(list, [&](const Placed<K>& p) { return p.key == item.key; }));
        return out;
    }

    // The list with the item moved to `to`, or nothing when it is not there, would
    // cross the right edge or would overlap another item.
    template <class K>
    std::optional<std::vector<Placed<K>>> moved(const std::vector<Placed<K>>& placed, const K& key, Cell to) const {
        const auto found = std::ranges::find_if(placed, [&](const Placed<K>& p) { return p.key == key; });
        if (found == placed.end()) return std::nullopt;
        const std::size_t w = width(found->width);
        if (to.column + w > effective_columns() || overlaps(placed, key, to, w)) return std::nullopt;
        std::vector<Placed<K>> out = placed;
        for (auto& p : out)
            if (p.key == key) p.cell = to;
        return out;
    }

    // Whether (at, w) shares a cell with an entry of another key; an item never blocks
    // itself.
    template <class K>
    static bool overlaps(const std::vector<Placed<K>>& placed, const K& key, Cell at, std::size_t w) {
        return std::ranges::any_of(placed, [&](const Placed<K>& p) {
            return !(p.key == key) && p.cell.row == at.row && p.cell.column < at.column + w &&
                   at.column < p.cell.column + p.width;
        });
    }
};

namespace detail {

inline std::optional<std::uint64_t> whole(const Json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer()) return std::nullopt;  // negative
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d >= 0 && d == std::floor(d) && d < 18446744073709551616.0) return static_cast<std::uint64_t>(d);
    }
    return std::nullopt;
}

template <class K>
struct Keys;

template <std::unsigned_integral N>
struct Keys<N> {
    static Json write(N key) { return key; }
    static std::optional<N> read(const Json& v) {
        const auto n = whole(v);
        if (!n || *n > std::numeric_limits<N>::max()) return std::nullopt;
        return static_cast<N>(*n);
    }
};

template <std::unsigned_integral N>
struct Keys<std::vector<N>> {
    static Json write(const std::vector<N>& key) {
        Json out = Json::array();
        for (N n : key) out.push_back(n);
        return out;
    }
    static std::optional<std::vector<N>> read(const Json& v) {
        if (!v.is_array()) return std::nullopt;
        std::vector<N> out;
        for (const auto& e : v) {
            const auto n = Keys<N>::read(e);
            if (!n) return std::nullopt;
            out.push_back(*n);
        }
        return out;
    }
};

}  // namespace detail

// {"cells": [[key, column, row], ...], "at": at}, in the order kept.
template <class K>
Json stored(const Kept<K>& kept, std::int64_t at) {
    Json cells = Json::array();
    for (const auto& [key, cell] : kept)
        cells.push_back(Json::array({detail::Keys<K>::write(key), cell.column, cell.row}));
    Json out = Json::object();
    out["cells"] = std::move(cells);
    out["at"] = at;
    return out;
}

// The kept arrangement of a value stored() made, or nothing: one bad element spoils
// the whole list. "at" is the caller's to read.
template <class K>
std::optional<Kept<K>> read(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto cells = value.find("cells");
    if (cells == value.end() || !cells->is_array()) return std::nullopt;
    Kept<K> out;
    for (const auto& e : *cells) {
        if (!e.is_array() || e.size() != 3) return std::nullopt;
        auto key = detail::Keys<K>::read(e[0]);
        const auto column = detail::whole(e[1]);
        const auto row = detail::whole(e[2]);
        if (!key || !column || !row) return std::nullopt;
        out.emplace_back(std::move(*key), Cell{static_cast<std::size_t>(*column), static_cast<std::size_t>(*row)});
    }
    return out;
}

// A rectangle in board pixels, with the corner radius it is drawn with.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float radius = 0;
    bool operator==(const Box&) const = default;
};

// The outline of one empty cell, named by prefix and column + 10000 × row so that
// drop handlers and tests can find it.
struct CellLook {
    std::string prefix;
    std::uint64_t number = 0;
    Box box;
    ui::Hsla line;
    float border = 1;
    bool operator==(const CellLook&) const = default;
};

struct Look {
    ui::Hsla line = ui::color(0xf4f1ea);  // outline of empty cells
    float cell_width = 32;                // horizontal pitch
    float cell_height = 32;               // vertical pitch
    float inset = 0;                      // kept between a drawing and its pitch box
    bool operator==(const Look&) const = default;

    // The board's own box: it holds the cells and keeps its size in a layout.
    Box board(std::size_t columns, std::size_t rows) const {
        return {0, 0, cell_width * static_cast<float>(columns), cell_height * static_cast<float>(rows), 0};
    }
    static std::uint64_t number(std::size_t column, std::size_t row) {
        return static_cast<std::uint64_t>(column) + 10000u * static_cast<std::uint64_t>(row);
    }
    Box cell_box(std::size_t column, std::size_t row) const { return spot(column, row, 1); }
    CellLook cell(std::string prefix, std::size_t column, std::size_t row) const {
        return {std::move(prefix), number(column, row), cell_box(column, row), line, 1};
    }
    // The place a row of len pieces takes from that cell; the caller gives it colour.
    Box spot(std::size_t column, std::size_t row, std::size_t len) const {
        return {static_cast<float>(column) * cell_width + inset, static_cast<float>(row) * cell_height + inset,
                cell_width * static_cast<float>(len) - 2 * inset, cell_height - 2 * inset, 2 * inset};
    }
    // A placed item over its cells, without the inset: its content is centred in it.
    Box item(std::size_t column, std::size_t row, std::size_t width) const {
        return {static_cast<float>(column) * cell_width, static_cast<float>(row) * cell_height,
                static_cast<float>(width) * cell_width, cell_height, 0};
    }
    // The cell under a point of the board, when the point is on a board of that many
    // columns and rows; pitch boundaries belong to the cell to their right and below.
    std::optional<Cell> at(double x, double y, std::size_t columns, std::size_t rows) const {
        if (!(cell_width > 0) || !(cell_height > 0) || !(x >= 0) || !(y >= 0)) return std::nullopt;
        const double c = std::floor(x / cell_width);
        const double r = std::floor(y / cell_height);
        if (c >= static_cast<double>(columns) || r >= static_cast<double>(rows)) return std::nullopt;
        return Cell{static_cast<std::size_t>(c), static_cast<std::size_t>(r)};
    }
};

}  // namespace morvane_kit::grid
