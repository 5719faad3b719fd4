#pragma once

// The three board designs: ten colours each, 24-bit RGB values. Paper follows the
// light or dark appearance through the kit palette; newsprint and chalk do not.

#include <array>
#include <cstdint>
#include <string_view>

namespace sudoku::design {

struct BoardColours {
    std::uint32_t surface = 0;        // cell background
    std::uint32_t thin_line = 0;      // lines inside a box
    std::uint32_t thick_line = 0;     // box lines and the board's edge
    std::uint32_t given_ink = 0;
    std::uint32_t entry_ink = 0;      // the player's digits, centre marks, highlighted notes
    std::uint32_t hint_ink = 0;
    std::uint32_t wrong_ink = 0;      // wrong digits, the wrong tint, the refused digit
    std::uint32_t muted_ink = 0;      // notes, revealed solution digits
    std::uint32_t highlight = 0;      // marked cell, same digit, peers
    std::uint32_t diagonal_tint = 0;
    bool operator==(const BoardColours&) const = default;

    std::array<std::uint32_t, 10> as_array() const {
        return {surface, thin_line, thick_line, given_ink, entry_ink, hint_ink, wrong_ink, muted_ink, highlight,
                diagonal_tint};
    }
};

inline constexpr BoardColours PAPER_LIGHT{0xfffdf8, 0xd8d0c0, 0x10222e, 0x10222e, 0x2f5fb3,
                                          0x1b7747, 0xc23d27, 0x5c6a7a, 0x9a5709, 0xf1ebdd};
inline constexpr BoardColours PAPER_DARK{0x0f2533, 0x1b3446, 0xf4f1ea, 0xf4f1ea, 0x8db4ff,
                                         0x6fcf97, 0xe2573f, 0x8d9bb0, 0xf0a13a, 0x163447};
inline constexpr BoardColours NEWSPRINT{0xe9e6de, 0xb4afa4, 0x1d1c1a, 0x1d1c1a, 0x2a54a3,
                                        0x2f7d46, 0xc23b2e, 0x6b675f, 0xd9922e, 0xdcd7cb};
inline constexpr BoardColours CHALK{0x22382e, 0x4a6356, 0xc9c5b8, 0xf2efe6, 0xf3d36b,
                                    0x9fd9a8, 0xff8a7a, 0xa9b8ae, 0xf3d36b, 0x2b453a};

// "newsprint" and "chalk" name their designs; any other name is paper.
constexpr const BoardColours& of(std::string_view board, bool dark) {
    if (board == "chalk") return CHALK;
    if (board == "newsprint") return NEWSPRINT;
    return dark ? PAPER_DARK : PAPER_LIGHT;
}

}  // namespace sudoku::design
