#pragma once

// Board designs: the colours of the light and dark squares (each a pair for a
// gradient) and the rim of the dark pieces, 24-bit RGB values.

#include <cstdint>
#include <string_view>

#include "morvane-kit/ui/board_theme.h"

namespace draughts::design {

struct Palette {
    std::uint32_t light_from = 0;
    std::uint32_t light_to = 0;
    std::uint32_t dark_from = 0;
    std::uint32_t dark_to = 0;
    std::uint32_t rim = 0;  // round the dark pieces
    bool operator==(const Palette&) const = default;
};

// Tournament squares take their dark colour from the board theme.
constexpr Palette tournament(const morvane_kit::ui::TableRow& theme) {
    return {0xe7d9b8, 0xe7d9b8, theme[0], theme[0], 0x191613};
}
inline constexpr Palette WOOD{0xe9cc9f, 0xdcb987, 0x7a4b2a, 0x663e21, 0x191613};
inline constexpr Palette FOLDING{0xc23a30, 0xae2f27, 0x232020, 0x161414, 0xd8cfc0};

// "wood" and "folding" name their designs; any other name is the tournament board.
constexpr Palette of(std::string_view board, const morvane_kit::ui::TableRow& theme) {
    if (board == "wood") return WOOD;
    if (board == "folding") return FOLDING;
    return tournament(theme);
}

// Fixed colours of every design: the amber of rings and marks, and the pieces.
inline constexpr std::uint32_t AMBER = 0xf0a13a;
inline constexpr std::uint32_t DARK_PIECE = 0x4d453d;
inline constexpr std::uint32_t LIGHT_PIECE = 0xfffaf0;
inline constexpr std::uint32_t LIGHT_RIM = 0xa99d86;

}  // namespace draughts::design
