#pragma once

// The score sheet: the match's game points as two rows of balls over a grid of one
// column per point of the target, the other side on top and the viewer's below. Each
// award is a group of balls joined by a bar. And the card size the table fits.

#include <cstdint>
#include <vector>

#include <QString>

#include "protocols/sueca/src/lib/records.h"

namespace sueca::view {

// One filled box of the sheet, placed from its top left corner; a ball is round.
struct Mark {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool round = false;
    bool operator==(const Mark&) const = default;
};

struct Sheet {
    float width = 0;
    float height = 48;
    QString them;  // the top row's label, in the card terms
    QString us;
    std::vector<Mark> marks;  // in drawing order
    bool operator==(const Sheet&) const = default;
};

inline constexpr float SHEET_LEFT = 40;
inline constexpr float SHEET_STEP = 14;

// A target of 1 to 7 gives as many columns, any other 8.
std::uint32_t columns(std::uint32_t target);
// The side's unpaid remainder first (0 when the awards add up to more), then its awards.
std::vector<std::uint32_t> groups(const View& view, std::uint64_t side);
// The bar and balls of one row centred at y; points past the last column are not drawn.
std::vector<Mark> row_of_balls(const std::vector<std::uint32_t>& groups, float y, std::uint32_t columns);
Sheet score_sheet(const View& view);

// The card width of the viewer's hand for the content size w × h.
float sized(float w, float h);
// What a card width c needs across and down.
float needed_width(float c);
float needed_height(float c);
// The side columns' width at card width c.
float side_width(float c);

}  // namespace sueca::view
