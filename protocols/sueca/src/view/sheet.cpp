/*
 * Lays out the score sheet as plain boxes and works out the card width for a given room.
 * score_sheet takes the column count from the target, splits each side's points into groups and
 * turns each group into a bar and balls, with the grid placed first so that the balls are drawn
 * over it. The sizing functions stand apart from this: sized hands the width and height formulas
 * to the shared fitting routine.
 */
#include "protocols/sueca/src/view/sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cards/trick.h"
#include "protocols/sueca/src/lib/texts.h"

namespace sueca::view {

namespace {

// A maximum in which a not-a-number operand gives way to the other one.
float most(float a, float b) { return std::fmax(a, b); }

// Column 0 has its middle at 40 + 14 * 0.5 = 47, column 1 at 61.
float centre(std::uint32_t column) { return SHEET_LEFT + SHEET_STEP * (static_cast<float>(column) + 0.5f); }

}  // namespace

std::uint32_t columns(std::uint32_t target) { return target >= 1 && target <= 7 ? target : 8; }

// With 5 points held and awards of 2 and 1, the result is 2, 2, 1. The first entry is there even
// when it is 0, and then draws nothing. Comparing before subtracting keeps the unsigned difference
// from wrapping.
std::vector<std::uint32_t> groups(const View& view, std::uint64_t side) {
    std::vector<std::uint32_t> awards;
    std::uint64_t sum = 0;
    for (const auto& paid : view.paid)
        if (paid.side == side) {
            awards.push_back(paid.game_points);
            sum += paid.game_points;
        }
    const std::uint64_t held = view.game_points[side];
    std::vector<std::uint32_t> out{static_cast<std::uint32_t>(held > sum ? held - sum : 0)};
    out.insert(out.end(), awards.begin(), awards.end());
    return out;
}

// Groups 2 and 3 over 4 columns fill columns 0 and 1, then 2 and 3, as the second group is cut at
// the edge. start still moves on by the full group, to 5, so a later group ends before it starts
// and draws nothing. A single ball gets no bar.
std::vector<Mark> row_of_balls(const std::vector<std::uint32_t>& groups, float y, std::uint32_t columns) {
    std::vector<Mark> out;
    std::uint64_t start = 0;
    for (const std::uint32_t g : groups) {
        const std::uint64_t end = std::min<std::uint64_t>(start + g, columns);
        if (end > start + 1)
            out.push_back({centre(static_cast<std::uint32_t>(start)), y - 1.5f,
                           SHEET_STEP * static_cast<float>(end - 1 - start), 3, false});
        for (std::uint64_t i = start; i < end; ++i)
            out.push_back({centre(static_cast<std::uint32_t>(i)) - 4, y - 4, 8, 8, true});
        start += g;
    }
    return out;
}

Sheet score_sheet(const View& view) {
    const std::uint32_t b = columns(view.target);
    // A watcher has no seat and sees side 0 as the lower row.
    const std::uint64_t mine = view.seat ? side_of(*view.seat) : 0;
    Sheet sheet;
    sheet.width = SHEET_STEP * static_cast<float>(b) + SHEET_LEFT;
    sheet.them = QString::fromStdString(term("sueca.score.them"));
    sheet.us = QString::fromStdString(term("sueca.score.us"));
    sheet.marks.push_back({SHEET_LEFT, 23.25f, SHEET_STEP * static_cast<float>(b), 1.5f, false});
    for (std::uint32_t i = 0; i < b; ++i) sheet.marks.push_back({centre(i) - 0.75f, 6, 1.5f, 36, false});
    for (const auto& m : row_of_balls(groups(view, mine ^ 1), 6, b)) sheet.marks.push_back(m);
    for (const auto& m : row_of_balls(groups(view, mine), 42, b)) sheet.marks.push_back(m);
    return sheet;
}

// The floor of 152 holds up to c = 70; beyond that 2c + 12 takes over, giving 172 at c = 80.
float side_width(float c) { return std::max({1.2f * c + 4, 2 * c + 12, 152.0f}); }

// Takes the wider of two arrangements. At c = 100 they need 586.4 and 518, so the first decides.
float needed_width(float c) {
    const float g = 0.6f * c;
    const float s = side_width(c);
    return most(most(2.44f * g, 96) + 2 * s + 16, 2 * most(g, 96) + 3.1f * c + 16);
}

// Adds three heights, two of them the larger of two needs, plus two gaps of 8. At c = 50 that is
// 106.452 + 114.416 + 8 + 154 + 8 = 390.868.
float needed_height(float c) {
    const float g = 0.6f * c;
    const float h = 0.5f * c;
    return (1.4f * c * 1.14f + 26.652f) + most(1.4f * h + 23.416f + 8 + 48, 1.4f * g + 26.652f) + 8 +
           most(2.2f * 1.4f * c, 1.4f * g + 1.44f * g + 26.652f) + 8;
}

float sized(float w, float h) {
    // A width that does not fit across needs an infinite height, so only an infinite
    // room takes it.
    const auto needed = [w](float c) {
        return needed_width(c) > w ? std::numeric_limits<float>::infinity() : needed_height(c);
    };
    return cards::trick::fitting(10, 0, w, h, needed).width;
}

}  // namespace sueca::view
