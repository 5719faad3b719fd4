#pragma once

// Board designs: the names of the two sides, which the game's texts use, and the
// twelve colours of the board, each a 24-bit RGB value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "morvane-kit/ui/board_theme.h"

namespace fourinarow::design {

struct Look {
    std::string_view x_name;  // "white" or "red"
    std::string_view o_name;  // "black" or "yellow"
    std::uint32_t frame_light = 0;
    std::uint32_t frame_dark = 0;
    std::uint32_t grid = 0;
    std::uint32_t hole = 0;
    std::uint32_t hole_edge = 0;
    std::uint32_t frame_edge = 0;
    std::uint32_t x_fill = 0;
    std::uint32_t x_rim = 0;
    std::uint32_t x_dot = 0;
    std::uint32_t o_fill = 0;
    std::uint32_t o_rim = 0;
    std::uint32_t o_dot = 0;
    bool operator==(const Look&) const = default;

    std::string_view side_name(char32_t side) const { return side == U'x' ? x_name : o_name; }
    // "in_a_row." + the side's name + suffix: key(U'x', "_wins") is "in_a_row.red_wins"
    // on the classic board.
    std::string key(char32_t side, std::string_view suffix = {}) const;
};

// The felt board takes five colours of the table design's row, so that it matches the
// table around it.
constexpr Look felt(const morvane_kit::ui::TableRow& row) {
    return Look{"white", "black", row[3], row[4], row[0], row[2], row[5], row[5],
                0xfffaf0, 0xa99d86, 0x2a2622, 0x1f1b18, 0x9a9083, 0xf4efe6};
}
// The felt on the row of a table design choice, taken modulo the number of rows.
constexpr Look felt(std::size_t theme) {
    return felt(morvane_kit::ui::TABLE_ROWS[theme % morvane_kit::ui::TABLE_ROWS.size()]);
}

inline constexpr Look CLASSIC{"red",    "yellow",   0x2a64c9, 0x163f8c, 0x1f56b8, 0xe8eef8, 0x12397a,
                              0x0f2d63, 0xd93b30, 0x8f1d16, 0xffffff, 0xf2c230, 0x9c7510, 0x2a2622};
inline constexpr Look WOOD{"white",  "black",    0x6b4a2a, 0x3a2a1e, 0xc49358, 0x7d5530, 0x5c3c1d,
                           0x2a1a0e, 0xf6ead2, 0xa88c62, 0x2a2622, 0x4a2e1b, 0x24150b, 0xf4efe6};

// The look of a board design's value: "wood", "classic", anything else the felt of
// the table design row.
Look of(std::string_view board, const morvane_kit::ui::TableRow& row);

}  // namespace fourinarow::design
