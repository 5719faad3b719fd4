#pragma once

// The geometry of a grid, worked out from its layout alone: cell names, arrow steps
// over holes, the cells a cell sees, and which units run along a long diagonal.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocols/sudoku/src/lib/records.h"

namespace sudoku {

// "R3C5": row and column from 1; empty past the cells.
std::string cell_name(const Layout& layout, CellIndex cell);

// The next cell from `from` in a direction, jumping over holes; none at the grid's
// edge or from an index that is no cell.
std::optional<CellIndex> step(const Layout& layout, CellIndex from, std::int64_t rows, std::int64_t columns);

// One flag per cell: true for the cells that share a unit with `cell`, never itself.
std::vector<bool> seen_from(const Layout& layout, CellIndex cell);

// At least two valid cells, all on one diagonal line (row − column or row + column
// the same for each).
bool crosses(const Layout& layout, const std::vector<CellIndex>& unit);

// Some unit holding the cell crosses the grid.
bool on_diagonal(const Layout& layout, CellIndex cell);

}  // namespace sudoku
