#pragma once

// Board designs: the six seat colours with their names, and the colours of each design
// of the star board, each a 24-bit RGB value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "morvane-kit/ui/board_theme.h"

namespace chinesecheckers::design {

// By seat number modulo 6: red, amber, green, blue, purple, white.
inline constexpr std::array<std::uint32_t, 6> PEG_FILLS = {0xd64545, 0xe8a33d, 0x3fa34d, 0x2f7fd1, 0x8e5bc9, 0xe6e1d6};
inline constexpr std::array<std::uint32_t, 6> PEG_RIMS = {0x7a1f1f, 0x8a5a14, 0x1f5c28, 0x173f6b, 0x4b2c70, 0x8c8577};
inline constexpr std::array<std::string_view, 6> COLOUR_NAMES = {
    "chinese_checkers.red",  "chinese_checkers.amber",  "chinese_checkers.green",
    "chinese_checkers.blue", "chinese_checkers.purple", "chinese_checkers.white"};

inline std::uint32_t fill(std::size_t seat) { return PEG_FILLS[seat % 6]; }
inline std::uint32_t rim(std::size_t seat) { return PEG_RIMS[seat % 6]; }
inline std::string_view colour_name(std::size_t seat) { return COLOUR_NAMES[seat % 6]; }

// The amber of the recent-change glow, the movable and selection rings and the target dots.
inline constexpr std::uint32_t HIGHLIGHT_AMBER = 0xf0a13a;

struct StarLook {
    bool tinted_corners = false;  // home-corner holes filled with the seat colour
    float corner_alpha = 0.32f;
    std::uint32_t cloth = 0;
    std::uint32_t frame_from = 0;
    std::uint32_t frame_to = 0;
    std::uint32_t frame_edge = 0;
    std::uint32_t hole = 0;
    float hole_alpha = 0;
    std::uint32_t ring = 0;    // the last-move rings
    std::uint32_t outer_mix = 0;  // percent of the seat colour in the target discs
    std::uint32_t inner_mix = 0;
    bool operator==(const StarLook&) const = default;
};

// The felt takes the cloth and the frame from the table design's row.
constexpr StarLook felt(const morvane_kit::ui::TableRow& row) {
    return StarLook{false, 0.32f, row[0], row[3], row[4], row[5], 0xf4f1ea, 0.45f, 0xf4f1ea, 85, 50};
}
inline constexpr StarLook NIGHT{true, 0.32f, 0x1c2740, 0x2b3a5c, 0x141c2f, 0x0b101c, 0xe8eef8, 0.22f, 0xe8eef8, 85, 45};
inline constexpr StarLook WOOD{false, 0.32f, 0xb07d48, 0x6b4a2a, 0x3a2a1e, 0x2a1a0e, 0x3a2412, 0.6f, 0x2a1a0e, 90, 55};

// The look of a board design's value: "night", "wood", anything else the felt of the
// table design row.
StarLook of(std::string_view board, const morvane_kit::ui::TableRow& row);

// The seat colour mixed into the cloth, channel by channel: c + (f − c) × m / 100,
// rounded half away from zero and held to 0 … 255.
std::uint32_t mix(std::uint32_t cloth, std::uint32_t fill, std::uint32_t percent);

}  // namespace chinesecheckers::design
