#pragma once

// The table palette of the board theme: one row of eight colours per choice of the
// app-wide table design, shared by every game drawn on the table felt. Games pick
// entries by position (the felt, its darker shade, the frame gradient, the frame edge).

#include <array>
#include <cstddef>
#include <cstdint>

namespace morvane_kit {
class Context;
}

namespace morvane_kit::ui {

using TableRow = std::array<std::uint32_t, 8>;

// In the order of the theme's choices: classic, midnight, walnut, casino.
inline constexpr std::array<TableRow, 4> TABLE_ROWS{{
    {0x1f5540, 0xf4f1ea, 0x163d2e, 0x4a301c, 0x3b2616, 0x1f130a, 0xdcbf91, 0xa4502f},
    {0x1c2740, 0xf4f1ea, 0x131b2e, 0x2b3145, 0x1d2233, 0x0d101a, 0xb9c4dd, 0x5b6fb0},
    {0x6b4a2f, 0xf4f1ea, 0x523622, 0x2e1c10, 0x22140b, 0x120a05, 0xe8d3a8, 0x2f1d12},
    {0x7a1f2b, 0xf4f1ea, 0x5a1520, 0x26262b, 0x18181c, 0x0a0a0c, 0xe9dcc0, 0x1b1b20},
}};

// The row of a theme choice index, taken modulo the number of rows.
inline const TableRow& table_row(std::size_t index) { return TABLE_ROWS[index % TABLE_ROWS.size()]; }

// The row of the current player's table design.
const TableRow& table_row(const Context& context);

}  // namespace morvane_kit::ui
