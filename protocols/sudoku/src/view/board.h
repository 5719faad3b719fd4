#pragma once

// What the board and keypad draw, worked out in C++ so that tests read it without a
// window: the grid lines, the cell and key sizes for the room given, and one look per
// grid position (a hole draws nothing) and per keypad key.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "protocols/sudoku/src/lib/records.h"
#include "protocols/sudoku/src/settings/design.h"

namespace sudoku::view {

inline constexpr float THICK = 3;
inline constexpr float THIN = 1;
inline constexpr float GAP = 32;      // between the board and the keypad column
inline constexpr float KEY_GAP = 8;   // between keys
inline constexpr float MIN_KEY = 44;  // the narrowest key a row of keys may have
inline constexpr float MOST_KEY = 75;
inline constexpr float MIN_CELL = 22;
inline constexpr float MOST_CELL = 72;
// A refused digit shows this long, fading.
inline constexpr double REFUSED_SECONDS = 0.9;

// The grid's positions and line widths.
struct Frame {
    std::vector<std::optional<CellIndex>> grid;  // rows × columns, row by row; none for a hole
    std::vector<float> column_lines;             // columns + 1, left edge first
    std::vector<float> row_lines;                // rows + 1, top edge first
    std::uint64_t rows = 0;
    std::uint64_t columns = 0;

    static Frame of(const Layout& layout);
    std::optional<CellIndex> at(std::uint64_t row, std::uint64_t column) const;
    float sum_columns(std::size_t upto) const;  // lines 0 to upto − 1
    float sum_rows(std::size_t upto) const;
    float across() const { return sum_columns(column_lines.size()); }  // SV
    float down() const { return sum_rows(row_lines.size()); }          // SH
};

// The keypad's columns: the smallest k with k × k ≥ digits.
std::size_t key_columns(std::size_t digits);
// Keys per row of a narrow keypad for a row of `room` pixels.
std::size_t keys_per_row(std::size_t digits, float room);

float cell_size(bool wide, const Frame& frame, std::size_t k, std::size_t digits, float width, float height);

// Where things go for the room given.
struct Geometry {
    bool wide = false;       // the keypad beside the board
    std::size_t k = 1;       // key columns (wide keypad, notes grid)
    std::size_t p = 1;       // keys per row of a narrow keypad
    std::size_t key_rows = 1;
    float cell = 0;          // s
    float key = 0;           // ks
    float room_width = 0;    // aw
    float room_height = 0;   // ah
    float board_width = 0;   // bw
    float board_height = 0;  // bh
    bool overflows() const { return board_width > room_width || board_height > room_height; }
    // The keys the keypad puts in a row.
    std::size_t row_keys() const { return wide ? k : p; }
};
Geometry geometry(const Layout& layout, const Frame& frame, std::pair<float, float> size);

// One slot of a cell's notes grid.
struct NoteLook {
    QString text;  // empty when the digit is no note here
    std::uint32_t colour = 0;
    bool bold = false;
    bool operator==(const NoteLook&) const = default;
};

// One grid position as drawn. Positions are the cell's own corner on the board.
struct CellLook {
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    std::optional<CellIndex> cell;  // none: a hole, nothing drawn
    float x = 0, y = 0;
    // The thick backdrop round the cell (only when the grid has holes), from its corner.
    float back_x = 0, back_y = 0, back_width = 0, back_height = 0;
    bool backdrop = false;
    // The thin underlay reaching over the line to a neighbour of the same box.
    float under_width = 0, under_height = 0;
    // The widths of the four lines round the cell.
    float line_left = 0, line_top = 0, line_right = 0, line_bottom = 0;
    bool diagonal = false;
    double highlight = 0;  // the highlight's opacity; 0 for none
    bool wrong = false;
    QString digit;         // empty: none
    std::uint32_t digit_colour = 0;
    int digit_weight = 500;
    std::vector<NoteLook> notes;  // k × rows of slots, row by row; empty when the cell shows a digit
    QString centre;               // the centre marks, "3/7"
    float centre_size = 0;
    QString refused;              // the refused digit while it fades
    double refused_opacity = 0;
    bool marked = false;
    std::optional<morvane_kit::TooltipLook> tooltip;
    QString spoken;  // "R3C5: 7", what assistive technology calls the cell
    bool operator==(const CellLook&) const = default;
};

// One keypad key.
struct KeyLook {
    Digit digit = 0;
    std::uint64_t left = 0;
    double opacity = 1;
    bool playable = false;
    bool operator==(const KeyLook&) const = default;
};

// The digits of a centre mark joined by "/": 3 and 7 give "3/7".
QString centre_text(const std::vector<Digit>& digits);

// Placed, left and whether each digit can be played now, for digits 1 to n.
std::vector<KeyLook> keys(const View& view, const std::vector<bool>& playable);

}  // namespace sudoku::view
