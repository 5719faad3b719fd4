#pragma once

// The three board designs: seven colours each, 24-bit RGB values.

#include <cstdint>
#include <string_view>

namespace gogame::design {

struct BoardLook {
    std::uint32_t board_from = 0;  // the board's gradient
    std::uint32_t board_to = 0;
    std::uint32_t black_from = 0;  // a black stone's gradient
    std::uint32_t black_to = 0;
    std::uint32_t white_from = 0;  // a white stone's gradient
    std::uint32_t white_to = 0;
    std::uint32_t line = 0;        // grid lines, star points, outlines and labels
    bool operator==(const BoardLook&) const = default;
};

inline constexpr BoardLook KAYA{0xdcb35c, 0xdcb35c, 0x161616, 0x161616, 0xf7f5ef, 0xf7f5ef, 0x3b2f1e};
inline constexpr BoardLook SLATE{0xd6a352, 0xc18c3f, 0x45494d, 0x16171a, 0xfdfcf7, 0xe0dbcd, 0x33240f};
inline constexpr BoardLook PAPER{0xf6f2e7, 0xf6f2e7, 0x1c1c1c, 0x1c1c1c, 0xffffff, 0xffffff, 0x2b2b2b};

// "slate" and "paper" name their designs; any other key is kaya, the default.
constexpr const BoardLook& of(std::string_view board) {
    if (board == "slate") return SLATE;
    if (board == "paper") return PAPER;
    return KAYA;
}

}  // namespace gogame::design
