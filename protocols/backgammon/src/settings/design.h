#pragma once

// The board designs: six colours each (24-bit RGB). Tournament felt takes its colours
// from the table theme; the other two have their own.

#include <cstdint>
#include <string_view>

#include "morvane-kit/ui/board_theme.h"

namespace backgammon::design {

struct Colours {
    std::uint32_t field_from = 0;  // the field's gradient
    std::uint32_t field_to = 0;
    std::uint32_t bar = 0;
    std::uint32_t odd_point = 0;
    std::uint32_t even_point = 0;
    std::uint32_t field_edge = 0;
    bool operator==(const Colours&) const = default;
};

// A table theme's row: felt, (unused), felt_dark, rim_from, rim_to, rim_edge,
// point_light, point_dark.
using Theme = morvane_kit::ui::TableRow;

inline constexpr Colours LEATHER{0x8a5533, 0x77472a, 0x3e2617, 0xf1e4c6, 0x7a2e22, 0xe2c79a};
inline constexpr Colours WOOD{0xb8834f, 0xa47140, 0x5e3a1e, 0xf0d9ae, 0x4a2a15, 0x3a2312};

// The felt of the theme: flat felt, the darker felt for the bar, its point colours and
// the rim's edge.
constexpr Colours tournament(const Theme& theme) {
    return {theme[0], theme[0], theme[2], theme[6], theme[7], theme[5]};
}

// "leather" and "wood" name their designs; any other name is tournament felt.
constexpr Colours of(std::string_view board, const Theme& theme) {
    if (board == "leather") return LEATHER;
    if (board == "wood") return WOOD;
    return tournament(theme);
}

}  // namespace backgammon::design
