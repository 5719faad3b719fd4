#pragma once

// The table's measures, free of any window: the map fitted to the towns' own
// coordinates, where a pipe's cost badge finds room, the wedges of a town's houses,
// the company strip's height and when the companies go compact, and the step targets
// of the bid and amount buttons.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QPointF>

#include "protocols/kilnbrook/src/lib/records.h"

namespace kilnbrook::view {

inline constexpr float MARKET_WIDTH = 304;
inline constexpr float GAP = 12;
inline constexpr float STRIP_MIN = 158;
inline constexpr float COMPACT_BELOW = 0.35f;

// The seat colours, by seat number modulo 6.
inline constexpr std::uint32_t SEAT_COLOURS[] = {0xF0A13A, 0x4FB3D9, 0xE2573F, 0x6FCF97, 0xB98BE0, 0xE8D44D};
std::uint32_t seat_colour(std::uint64_t seat);
// The fill of a fuel chip or badge by kind; any other kind teal.
std::uint32_t fuel_colour(std::string_view kind);

struct Rect {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Frame {
    float min_x = 0, min_y = 0;
    float span_x = 0, span_y = 0;
    float scale = 0.05f;
    float margin = 28;
    float radius = 7;
    float label = 8;
    bool operator==(const Frame&) const = default;

    QPointF at(const Town& town) const;
    float box_width() const { return span_x * scale + 2 * margin; }
    float box_height() const { return span_y * scale + 2 * margin; }
};

// The room the map gets beside the market and above the companies.
std::pair<float, float> budgets(std::pair<float, float> size, float strip_height);
// The map's scale for a span in the room given: the tightest fit, held in [0.05, 1.6].
float fit_scale(float span_x, float span_y, std::pair<float, float> budget);
Frame frame_of(const std::vector<Town>& towns, std::pair<float, float> budget);

// Where a town's name sits: under its circle, as wide as the name's characters.
Rect label_rect(const Town& town, const Frame& frame);

// The first of 0.5, 0.4, 0.6, 0.3, 0.7, 0.25, 0.75 along a → b where an 18 × 14 badge
// touches no rectangle; none when all do.
std::optional<QPointF> cost_spot(const std::vector<Rect>& rects, QPointF a, QPointF b);

// The outline of one house's sector: the centre first unless it is the whole disc.
std::vector<QPointF> wedge(QPointF centre, double r, double start, double end);

// Unicode characters of a UTF-8 text.
std::size_t characters(std::string_view text);

// A furnace card's width for its badge text: room for the longest word, at least 64.
float furnace_wide(std::string_view badge);

// Rows of entries wrapped in the width, 8 apart, each row's height plus 8; at least 158.
float strip_height(const std::vector<std::pair<float, float>>& sizes, float width);
// The row each entry wraps into, by the same rule.
std::vector<std::size_t> strip_lines(const std::vector<std::pair<float, float>>& sizes, float width);

// The step targets over a list as the server gave it.
std::uint32_t step_down(const std::vector<std::uint32_t>& list, std::uint32_t current);
std::uint32_t step_up(const std::vector<std::uint32_t>& list, std::uint32_t current);
std::uint32_t step_up_five(const std::vector<std::uint32_t>& list, std::uint32_t current);

}  // namespace kilnbrook::view
