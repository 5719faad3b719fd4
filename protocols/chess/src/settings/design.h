#pragma once

// Board designs: the ten colours of each, as 24-bit RGB values.

#include <cstdint>
#include <string_view>

namespace chess::design {

struct Colours {
    bool outline = false;             // white pieces get a dark outline
    std::uint32_t outline_colour = 0;
    std::uint32_t light = 0;          // light squares: a gradient from light to light_to
    std::uint32_t light_to = 0;
    std::uint32_t dark = 0;
    std::uint32_t dark_to = 0;
    std::uint32_t last_light = 0;     // the last move on a light square
    std::uint32_t last_dark = 0;
    std::uint32_t frame = 0;
    std::uint32_t frame_edge = 0;
    bool operator==(const Colours&) const = default;
};

inline constexpr Colours TOURNAMENT{false,    0,        0x9fb59a, 0x9fb59a, 0x5f7d63,
                                    0x5f7d63, 0xc9cf7a, 0x9aa64e, 0x2f3b33, 0x1f2823};
inline constexpr Colours WOOD{true,     0x4a3220, 0xe9cc9f, 0xdcb987, 0xa26b3d,
                              0x8c5a31, 0xecd87c, 0xb88a3a, 0x4a2e1a, 0x26170c};
inline constexpr Colours MARBLE{true,     0x2e2e2e, 0xf2efe8, 0xd9d6ce, 0x8fa39a,
                                0x6f8479, 0xe6e2a6, 0xa5ad72, 0x5c625f, 0x343836};

// The colours of a board design's value; any name but "wood" and "marble" is the
// tournament board.
constexpr const Colours& of(std::string_view board) {
    if (board == "wood") return WOOD;
    if (board == "marble") return MARBLE;
    return TOURNAMENT;
}

// Fixed colours of every design.
inline constexpr std::uint32_t CHECK = 0xc8553d;
inline constexpr std::uint32_t CASTLING = 0xf2c94c;
inline constexpr std::uint32_t WHITE_PIECE = 0xffffff;
inline constexpr std::uint32_t BLACK_PIECE = 0x141414;
inline constexpr std::uint32_t LIGHT_PICKER = 0xf1ede4;  // the picker behind black's pieces

}  // namespace chess::design
