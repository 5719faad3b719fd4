#pragma once

// The three board designs: ten colours each, 24-bit RGB values, by slot.

#include <array>
#include <cstdint>
#include <string_view>

namespace reversi::design {

struct Palette {
    std::uint32_t board_from = 0;  // the squares' gradient
    std::uint32_t board_to = 0;
    std::uint32_t frame_from = 0;  // the frame's gradient
    std::uint32_t frame_to = 0;
    std::uint32_t dark_from = 0;   // a dark disc's gradient
    std::uint32_t dark_to = 0;
    std::uint32_t light_from = 0;  // a light disc's gradient
    std::uint32_t light_to = 0;
    std::uint32_t lines = 0;       // between the squares
    std::uint32_t edge = 0;        // round the discs and the frame
    bool operator==(const Palette&) const = default;

    // The slots in their order, 0 to 9.
    std::array<std::uint32_t, 10> as_array() const {
        return {board_from, board_to, frame_from, frame_to, dark_from,
                dark_to,    light_from, light_to, lines,      edge};
    }
};

inline constexpr Palette WOOD{0xd9ae6e, 0xb98a4c, 0x6b4a2a, 0x3a2a1e, 0x5a4a6a,
                              0x231c2e, 0xfff8e8, 0xd9c9a4, 0x8c6434, 0x1a120c};
inline constexpr Palette TOURNAMENT{0x2f8a55, 0x25704a, 0x2b3530, 0x161c19, 0x3a3a3a,
                                    0x0e0e0e, 0xffffff, 0xd9d9d9, 0x174a2f, 0x0a0d0b};
inline constexpr Palette SLATE{0x67717b, 0x4d565f, 0x343a41, 0x1c2025, 0x2b4a6b,
                               0x0f1d2c, 0xf6eedb, 0xd8c9a6, 0x323a42, 0x0c0f12};

// "slate" and "tournament" name their designs; any other name is wood, the default.
constexpr const Palette& of(std::string_view board) {
    if (board == "slate") return SLATE;
    if (board == "tournament") return TOURNAMENT;
    return WOOD;
}

}  // namespace reversi::design
