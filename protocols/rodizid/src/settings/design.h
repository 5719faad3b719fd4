#pragma once

// The four board designs with their colours, and the painting of the board's playing
// surface: the loop squares, start squares and home columns, the wooden design's grain,
// the arrows on the start squares, the outlines and the centre figure. Colours are
// 24-bit RGB values.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <QPointF>

class QPainter;

namespace rodizid::design {

using Four = std::array<std::uint32_t, 4>;  // by colour index: red, blue, yellow, green

struct Palette {
    std::optional<std::uint32_t> grain;  // only the wooden design has grain
    std::array<std::uint32_t, 2> background{};  // top, bottom
    std::uint32_t square = 0;
    std::uint32_t line = 0;
    float line_width = 1;
    Four colours{};
    Four fields{};
    Four edges{};
    float edge_width = 2;
    Four tints{};
    std::uint32_t yard = 0;
    bool circular = false;
    bool operator==(const Palette&) const = default;
};

// The palette of a stored design key: "wooden", "fia", "felt"; anything else classic.
const Palette& palette_of(std::string_view key);

// The pawns' own colours, the same in every design.
inline constexpr Four PAWN_LIGHT{0xf08a80, 0x7fb3ee, 0xf7d36e, 0x7fcf9f};
inline constexpr Four PAWN_DARK{0x8f2219, 0x174a85, 0x9a6d07, 0x176239};
inline constexpr std::uint32_t RING = 0xf0a13a;

// One square of the surface and its fill: the 40 loop squares in loop order (start
// squares in their colour), then each colour's home column from the loop inwards.
struct Spot {
    std::uint64_t column = 0;
    std::uint64_t row = 0;
    std::uint32_t colour = 0;
    bool operator==(const Spot&) const = default;
};
std::vector<Spot> paint_list(const Palette& palette);

// The white arrow in colour i's start square, pointing the way pieces run: tip first.
std::array<QPointF, 3> start_arrow(std::uint64_t colour, double c);
// Colour i's triangle of the centre figure.
std::array<QPointF, 3> centre_triangle(bool circular, std::uint64_t colour, double c);

// Paints the surface of an 11 × 11 board of cells of side c at the painter's origin.
void paint_surface(QPainter& painter, const Palette& palette, double c);
// One closed polygon through the points, filled or stroked; no points paint nothing.
void shape(QPainter& painter, const std::vector<QPointF>& points, bool stroke, std::uint32_t colour, double width);
// The wooden design's 55 grain lines across the board.
void grain(QPainter& painter, std::uint32_t colour, double c);

}  // namespace rodizid::design
