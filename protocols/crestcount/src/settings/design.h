#pragma once

// The three board designs: the colours of one look, 24-bit RGB values, and the
// opacities of a peak's squares. The felt look takes its colours from the table
// design, so that it matches the table around it.

#include <cstdint>
#include <string_view>

#include "morvane-kit/ui/board_theme.h"

namespace crestcount::design {

struct BoardLook {
    std::uint32_t frame_top = 0;  // the frame's gradient
    std::uint32_t frame_bottom = 0;
    std::uint32_t open_square = 0;  // a square of a peak nobody has taken
    float open_alpha = 0;
    std::uint32_t panel = 0;    // behind the peaks
    std::uint32_t outline = 0;  // round the frame, the panel and (at 0.35) every square
    float taken_alpha = 0;      // the owner's colour on a taken peak's squares
    std::uint32_t numbers = 0;  // the peak numbers
    bool operator==(const BoardLook&) const = default;
};

// Felt on a row of the table design: felt colour, frame top, frame bottom, frame
// border and light colour.
constexpr BoardLook felt(const morvane_kit::ui::TableRow& row) {
    return BoardLook{row[3], row[4], row[6], 0.16f, row[0], row[5], 0.55f, row[6]};
}

inline constexpr BoardLook ALPINE{0x8fa3b3, 0x5d7385, 0x9fb3c4, 0.4f, 0xe9eef2, 0x3f5262, 0.85f, 0x2e3e4c};
inline constexpr BoardLook WOOD{0x6b4a2a, 0x3a2a1e, 0x4a2e1b, 0.35f, 0xb98a55, 0x2a1a0e, 0.8f, 0xfaf1e1};

// "wood" and "alpine" name their looks; any other name is the felt of the row.
constexpr BoardLook of(std::string_view board, const morvane_kit::ui::TableRow& row) {
    if (board == "wood") return WOOD;
    if (board == "alpine") return ALPINE;
    return felt(row);
}

}  // namespace crestcount::design
