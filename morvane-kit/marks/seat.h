#pragma once

// Seat marks: a colour per seat and, after the first seat, a shape, so that seats are
// told apart without colour too; side marks for games where a player plays a side;
// and a seat's mark beside a name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <QString>

#include "morvane-kit/marks/looks.h"

namespace morvane_kit::seat {

// By seat index modulo 6; the same in both appearances.
inline constexpr std::array<std::uint32_t, 6> SEAT_COLOURS = {0xF0A13A, 0x4FB3D9, 0xE2573F, 0x6FCF97, 0xB98BE0, 0xE8D44D};
inline constexpr std::array<std::string_view, 6> SHAPES = {"", "■", "▲", "◆", "★", "✚"};

inline std::uint32_t colour(std::size_t seat) { return SEAT_COLOURS[seat % SEAT_COLOURS.size()]; }

// The seat's shape, to centre in an element whose background is rgb: near-black on a
// bright colour, warm white on a dark one, at 0.75 opacity, 0.55 × size high.
Glyph shape(std::size_t seat, std::uint32_t rgb, float size);

// The element made a seat mark: it keeps its size in a row and carries the shape.
MarkLook shaped(MarkLook element, std::size_t seat, std::uint32_t rgb, float size);

// The round seat mark: the seat's colour, a 1 px rim of #0B0908 at 0.5, the shape.
MarkLook mark(std::size_t seat, float size);

// The round mark of a light or dark side, without a shape.
MarkLook side(bool light, float size);

// A seat's mark at 12 px, a gap of 0.25 rem, then the name on one line, cut with an
// ellipsis when it does not fit. The name takes the caller's text style.
struct Named {
    MarkLook mark;
    QString name;
    double gap_rem = 0.25;
    bool operator==(const Named&) const = default;
};
Named named(std::size_t seat, QString name);
Named named(std::size_t seat, const std::string& name);

}  // namespace morvane_kit::seat
