#pragma once

// What the board view draws, worked out in C++ so that tests read it without a
// window: the frame and board sizes and colours, and one entry per square (its disc
// with ring, rim, fade and glow, or the hint mark of an empty square; the tooltip; and
// whether a click there lays a disc).

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "protocols/reversi/src/lib/records.h"
#include "protocols/reversi/src/settings/design.h"

namespace reversi::view {

// The board the table draws: 8 rows of 8 squares.
inline constexpr std::uint64_t SIDE = 8;
// The frame round the board: 12 px of padding and a 1 px border on each side.
inline constexpr float FRAME = 26;
// The accent of the last disc's ring and of the change glow.
inline constexpr std::uint32_t AMBER = morvane_kit::since::AMBER;
inline constexpr std::uint32_t SEAT_EDGE = 0x8c8478;

// A disc as the appear animation tells discs apart: a turned disc is a new key.
struct Disc {
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    char32_t colour = U'd';
    bool operator==(const Disc&) const = default;
};

// The side of a square in pixels for the room given: the smaller side (the width when
// the height is not a number) less the frame, an eighth of it, whole, 34 to 84.
float cell_size(std::pair<float, float> space);
// The whole table, frame included, on either axis.
inline float table_side(float cell) { return static_cast<float>(SIDE) * cell + FRAME; }

// Every disc of the view, row by row from the top, columns from the left.
std::vector<Disc> placed(const View& view);

// One disc as drawn: a gradient, its edge and the medium shadow, or the glow in place
// of that shadow.
struct DiscLook {
    char32_t colour = U'd';
    float size = 0;
    std::uint32_t from = 0;  // the gradient at 160 degrees
    std::uint32_t to = 0;
    std::uint32_t border = 0;
    float border_width = 2;
    float opacity = 1;
    std::vector<morvane_kit::Shadow> shadows;
    bool operator==(const DiscLook&) const = default;
};

// The disc of a colour character ('d' dark, anything else light) at a size.
DiscLook disc(const design::Palette& palette, char32_t colour, float size);

struct SquareLook {
    Cell at;
    std::uint64_t number = 0;  // row × 8 + column: the square's name is "square-" + number
    std::optional<DiscLook> disc;
    morvane_kit::lit::Lit lit = morvane_kit::lit::Lit::Plain;  // of an empty square
    std::optional<morvane_kit::lit::Mark> mark;                // drawn on an empty square
    bool laid_last = false;  // the ring
    bool turned = false;     // the rim
    bool glow = false;       // changed by another player since the viewer's turn
    bool layable = false;    // a click lays a disc here: pointing hand, hover colour
    std::optional<morvane_kit::TooltipLook> tooltip;
    QString spoken;          // what assistive technology calls it: "d3: empty"
    bool operator==(const SquareLook&) const = default;
};

struct Board {
    float cell = 0;
    design::Palette palette;
    std::vector<SquareLook> squares;  // row 0 first, column 0 first within a row
    bool operator==(const Board&) const = default;

    float board_side() const { return static_cast<float>(SIDE) * cell; }
    float side() const { return table_side(cell); }
    const SquareLook* at(std::uint64_t row, std::uint64_t column) const;
};

// The explanation of a square: its disc, laid last or turned by that; or the hint of a
// square where the viewer may lay a disc; none for other empty squares.
std::optional<QString> explained(char32_t colour, bool laid_last, bool turned, bool layable);

// Everything one drawing reads.
struct Frame {
    const View& view;
    bool interactive = false;  // no replay, and the viewer has a seat
    bool replaying = false;
    std::span<const Move> moves;
    const std::optional<Move>& lit;
    const morvane_kit::since::Since<Cell>& since;
    const morvane_kit::appear::Appear<Disc>& appear;
    morvane_kit::Instant now;
    const design::Palette& palette;
    bool highlight = true;
    std::pair<float, float> space;
};

Board draw(const Frame& frame);

}  // namespace reversi::view
