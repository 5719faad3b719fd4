#pragma once

// Where everything lies on the 11 × 11 Ludo board: the loop of 40 squares, each
// colour's yard, start square and home column, the goal in the centre, and the cells a
// moving piece passes. Pure computation on small numbers.

#include <cstdint>
#include <vector>

#include <QPointF>

#include "morvane-kit/motion/glide.h"
#include "protocols/rodizid/src/lib/records.h"

namespace rodizid::view {

inline constexpr int GRID = 11;
inline constexpr Cell GOAL{5, 5};

// Loop square 0 to 39 (taken modulo 40), clockwise from red's start square.
Cell loop_square(std::uint64_t square);
// The top-left cell of a colour's 4 × 4 yard block; colours are taken modulo 4.
Cell yard_block(std::uint64_t colour);

// The cell a piece of this colour stands on at this position: negative in its yard
// spot, 0–39 on the loop, 40–43 in the home column, 44 and above the goal.
Cell cell_of(std::uint64_t colour, std::uint64_t piece, std::int32_t position);

// The cells a piece passes moving from a to b, as glide points (column, row): every
// step forward along its path, or straight from a to b when it goes back or stays.
std::vector<morvane_kit::glide::At> route(std::uint64_t colour, std::uint64_t piece, std::int32_t a, std::int32_t b);

// The outline of a cell's spot in pixels of a board with cells of side c: the square,
// clockwise from its top-left corner, or 32 points on a circle of radius 0.42 c.
std::vector<QPointF> spot_corners(bool circular, std::uint64_t column, std::uint64_t row, double c);

}  // namespace rodizid::view
