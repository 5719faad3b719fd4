/*
 * Answers questions about a grid from its list of cells and units, and decides whether a view can
 * be drawn at all. Cells are found by searching the list, since a grid with holes has no fixed
 * link between index and position. The diagonal test builds on the unit test: a cell is on a
 * diagonal when a unit that holds it runs along one. Indexes past the cells are tolerated in the
 * helpers, while View::checked turns them down with a message.
 */
#include "protocols/sudoku/src/lib/layout.h"

#include <algorithm>

namespace sudoku {

namespace {

bool holds(const std::vector<CellIndex>& unit, CellIndex cell) { return std::ranges::find(unit, cell) != unit.end(); }

}  // namespace

std::string cell_name(const Layout& layout, CellIndex cell) {
    if (cell >= layout.cells.size()) return {};
    const Place& place = layout.cells[cell];
    return "R" + std::to_string(place.row + 1) + "C" + std::to_string(place.column + 1);
}

// Both steps 0 would never leave the starting cell, so that case is refused before the loop. Any
// other step reaches an edge in the end. With a hole at column 1, stepping right from column 0
// lands on column 2.
std::optional<CellIndex> step(const Layout& layout, CellIndex from, std::int64_t rows, std::int64_t columns) {
    if (from >= layout.cells.size() || (rows == 0 && columns == 0)) return std::nullopt;
    auto row = static_cast<std::int64_t>(layout.cells[from].row);
    auto column = static_cast<std::int64_t>(layout.cells[from].column);
    for (;;) {
        row += rows;
        column += columns;
        // The signs are tested first, because a negative number cast to unsigned would become a
        // huge one.
        if (row < 0 || column < 0 || static_cast<std::uint64_t>(row) >= layout.rows ||
            static_cast<std::uint64_t>(column) >= layout.columns)
            return std::nullopt;
        for (CellIndex i = 0; i < layout.cells.size(); ++i)
            if (layout.cells[i].row == static_cast<std::uint64_t>(row) &&
                layout.cells[i].column == static_cast<std::uint64_t>(column))
                return i;
    }
}

// A cell in no unit sees nothing, and one that shares several units with the given cell is still
// flagged once.
std::vector<bool> seen_from(const Layout& layout, CellIndex cell) {
    std::vector<bool> seen(layout.cells.size(), false);
    for (const auto& unit : layout.units) {
        if (!holds(unit, cell)) continue;
        for (CellIndex member : unit)
            if (member != cell && member < seen.size()) seen[member] = true;
    }
    return seen;
}

bool crosses(const Layout& layout, const std::vector<CellIndex>& unit) {
    std::vector<const Place*> cells;
    for (CellIndex member : unit)
        if (member < layout.cells.size()) cells.push_back(&layout.cells[member]);
    if (cells.size() < 2) return false;
    // Wrapping arithmetic: only equality is asked.
    const std::uint64_t d = cells[0]->row - cells[0]->column;
    if (std::ranges::all_of(cells, [&](const Place* p) { return p->row - p->column == d; })) return true;
    const std::uint64_t s = cells[0]->row + cells[0]->column;
    return std::ranges::all_of(cells, [&](const Place* p) { return p->row + p->column == s; });
}

bool on_diagonal(const Layout& layout, CellIndex cell) {
    return std::ranges::any_of(layout.units,
                               [&](const auto& unit) { return holds(unit, cell) && crosses(layout, unit); });
}

// Takes the view by value and hands the same one back when it passes. The layout is tested before
// the lists, so their lengths are compared with a cell count already known to be usable.
std::expected<View, std::string> View::checked(View view) {
    const Layout& layout = view.layout;
    const std::size_t cells = layout.cells.size();
    const bool outside = std::ranges::any_of(
        layout.cells, [&](const Place& p) { return p.row >= layout.rows || p.column >= layout.columns; });
    const bool stray = std::ranges::any_of(layout.units, [&](const auto& unit) {
        return std::ranges::any_of(unit, [&](CellIndex member) { return member >= cells; });
    });
    const bool too_wide = layout.rows < 1 || layout.rows > MOST_ACROSS || layout.columns < 1 ||
                          layout.columns > MOST_ACROSS;
    if (outside || stray || cells == 0 || layout.digits == 0 || layout.digits > 9 || too_wide)
        return std::unexpected("a layout of " + std::to_string(cells) + " cells in " + std::to_string(layout.rows) +
                               " rows and " + std::to_string(layout.columns) + " columns with " +
                               std::to_string(int(layout.digits)) + " digits cannot be drawn");
    // Notes, centre marks and the solution are not measured here, because their accessors cope
    // with short lists.
    if (view.givens.size() != cells || view.entries.size() != cells)
        return std::unexpected("a grid of " + std::to_string(view.givens.size()) + " givens and " +
                               std::to_string(view.entries.size()) + " entries is not " + std::to_string(cells) +
                               " cells");
    return view;
}

}  // namespace sudoku
