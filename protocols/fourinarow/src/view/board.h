#pragma once

// What the board view draws, worked out in C++ so that tests read it without a
// window: one entry per cell (hole or disc, marks, fade, glow, tooltip, preview) and
// the areas a press plays in (whole columns when discs drop, squares otherwise).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/motion/appear.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "protocols/fourinarow/src/lib/records.h"
#include "protocols/fourinarow/src/settings/design.h"

namespace fourinarow::view {

using morvane_kit::lit::Lit;

struct CellLook {
    Cell at;
    std::optional<char32_t> disc;  // none: an empty hole
    std::uint32_t fill = 0;
    std::uint32_t edge = 0;
    double edge_opacity = 1;       // 0.55 round an empty hole
    float opacity = 1;             // the fade-in of a new disc
    bool glow = false;             // changed by another player since the player's turn
    Lit mark = Lit::Plain;         // Held for the lit move, Target for a legal place
    bool ring = false;             // part of the winning line
    std::optional<std::uint32_t> dot;      // the newest disc's dot, drawn at 0.8
    std::optional<std::uint32_t> preview;  // the mover's fill while its area is hovered, at 0.55
    std::optional<morvane_kit::TooltipLook> tooltip;
    QString spoken;                // what assistive technology calls it: "column 3, row 2: empty"
    std::string group;             // the hover group of a legal target; empty otherwise
    bool operator==(const CellLook&) const = default;
};

// An area that plays a move when pressed: a whole column (rows 0 to the last) for a
// drop, one square for a placement.
struct Target {
    std::string group;  // "column-3", "cell-0-2"
    Move move;
    Cell at;            // the landing hole or the square
    bool column = false;
    bool operator==(const Target&) const = default;
};

struct Board {
    int columns = 0;
    int rows = 0;
    float cell = 0;
    bool drops = false;
    std::vector<CellLook> cells;  // row by row from the top, columns from the left
    std::vector<Target> targets;
    bool operator==(const Board&) const = default;

    const CellLook* at(Cell cell) const;
};

// The side of a cell's size: as large as the room allows, between 28 px and 96 px
// (200 px on boards of fewer than four columns); 22 px go to the frame.
float cell_size(std::uint64_t columns, std::uint64_t rows, std::pair<float, float> space);

// The cells that hold a disc, row by row from the top, columns from the left.
std::vector<Cell> placed(const View& view);
// The empty cells where a legal move puts a disc: a column's landing hole for a drop,
// the square for a placement. None while a step is replayed.
std::vector<Cell> guide(const View& view, std::span<const Move> legal, bool replaying);
// Where the lit move would put its disc; none for a full column or a resignation.
std::optional<Cell> lit_cell(const View& view, const std::optional<Move>& lit);

// Everything a frame reads.
struct Frame {
    const View& view;
    bool replaying = false;
    std::span<const Move> legal;
    const std::optional<Move>& lit;
    const morvane_kit::since::Since<Cell>& since;
    const morvane_kit::appear::Appear<Cell>& glide;
    morvane_kit::Instant now;
    const design::Look& look;
    bool highlight = true;
    std::pair<float, float> space;
    std::optional<Cell> hovered;  // the cell under the pointer
};

Board draw(const Frame& frame);

}  // namespace fourinarow::view
