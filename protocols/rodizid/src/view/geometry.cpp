/*
 * Turns colours, pieces and positions into cells of the grid, and cells into pixel outlines. The
 * loop is stored as one quarter and the rest found by turning it; cell_of builds on loop_square
 * and the yard corners, and route strings cell_of's results into the points a glide follows.
 * Nothing here keeps state, so calls may come in any order.
 */
#include "protocols/rodizid/src/view/geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace rodizid::view {

namespace {

// Red's quarter; the others are this turned a quarter turn clockwise about the centre.
constexpr std::array<Cell, 10> FIRST_QUARTER{{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {5, 0}}};
constexpr std::array<Cell, 4> YARDS{{{0, 0}, {7, 0}, {7, 7}, {0, 7}}};

// Cells are {column, row} with rows growing downwards, so red's start {0, 4} turns to {6, 0},
// which is loop square 10.
Cell turned(Cell cell) { return {10 - cell.row, cell.column}; }

}  // namespace

Cell loop_square(std::uint64_t square) {
    square %= 40;
    Cell cell = FIRST_QUARTER[square % 10];
    for (std::uint64_t q = 0; q < square / 10; ++q) cell = turned(cell);
    return cell;
}

Cell yard_block(std::uint64_t colour) { return YARDS[colour % 4]; }

Cell cell_of(std::uint64_t colour, std::uint64_t piece, std::int32_t position) {
    const std::uint64_t i = colour % 4;
    if (position < 0) {
        const Cell block = YARDS[i];
        return {block.column + 1 + piece % 2, block.row + 1 + (piece / 2) % 2};
    }
    // Each colour starts 10 squares after the one before: colour 1 at position 39 gives 49, which
    // wraps to square 9, cell {5, 0}, right before its home column.
    if (position <= 39) return loop_square(static_cast<std::uint64_t>(position) + 10 * i);
    if (position <= 43) {
        const auto j = static_cast<std::uint64_t>(position - 39);
        switch (i) {
        case 0: return {j, 5};
        case 1: return {5, j};
        case 2: return {10 - j, 5};
        default: return {5, 10 - j};
        }
    }
    return GOAL;
}

std::vector<morvane_kit::glide::At> route(std::uint64_t colour, std::uint64_t piece, std::int32_t a, std::int32_t b) {
    std::vector<std::int32_t> steps;
    if (0 <= a && a < b) {
        for (std::int32_t p = a; p <= b; ++p) steps.push_back(p);
    } else if (a < 0 && 0 <= b) {
        steps.push_back(a);
        for (std::int32_t p = 0; p <= b; ++p) steps.push_back(p);
    } else {
        // Equal positions also land here and give the same point twice, so the result is never
        // empty.
        steps = {a, b};
    }
    std::vector<morvane_kit::glide::At> out;
    out.reserve(steps.size());
    for (const std::int32_t p : steps) {
        const Cell cell = cell_of(colour, piece, p);
        out.push_back({static_cast<float>(cell.column), static_cast<float>(cell.row)});
    }
    return out;
}

std::vector<QPointF> spot_corners(bool circular, std::uint64_t column, std::uint64_t row, double c) {
    const double x = static_cast<double>(column) * c;
    const double y = static_cast<double>(row) * c;
    if (!circular) return {{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}};
    std::vector<QPointF> out;
    out.reserve(32);
    const double r = 0.42 * c;
    for (int n = 0; n < 32; ++n) {
        const double theta = n * 2 * std::numbers::pi / 32;
        out.push_back({x + 0.5 * c + r * std::cos(theta), y + 0.5 * c + r * std::sin(theta)});
    }
    return out;
}

}  // namespace rodizid::view
