/*
 * Works out from plain numbers and texts where things on the table go and how large they are.
 * frame_of() finds the towns' bounds, takes the scale from fit_scale() and derives margin, radius
 * and label size from it; label_rect() and cost_spot() then place names and costs in that frame.
 * strip_height() and strip_lines() wrap the companies by one shared rule, and budgets() gives the
 * map what the strip leaves. No state is kept between calls.
 */
#include "protocols/kilnbrook/src/view/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kilnbrook::view {

std::uint32_t seat_colour(std::uint64_t seat) { return SEAT_COLOURS[seat % 6]; }

std::uint32_t fuel_colour(std::string_view kind) {
    if (kind == "wood") return 0x8A5A2B;
    if (kind == "coal") return 0x3D3D45;
    if (kind == "oil") return 0x5A3D7A;
    if (kind == "peat") return 0x5F7A2F;
    if (kind == "mixed") return 0x6A4A5A;
    return 0x2F8F8A;
}

QPointF Frame::at(const Town& town) const {
    return {(town.x - min_x) * scale + margin, (town.y - min_y) * scale + margin};
}

std::pair<float, float> budgets(std::pair<float, float> size, float strip_height) {
    return {std::max(size.first - MARKET_WIDTH - GAP, 200.0f), std::max(size.second - strip_height - GAP, 200.0f)};
}

float fit_scale(float span_x, float span_y, std::pair<float, float> budget) {
    const auto [w, h] = budget;
    // A zero span divides to infinity and never wins; what is no number is passed over.
    float scale = std::numeric_limits<float>::infinity();
    // The margin on each side is the larger of 44 * scale and 28, so both scale * (span + 88) and
    // scale * span + 56 must fit the room. With a room of 684 and a span of 600 the first allows
    // 0.994 and the second 1.047, so 0.994 holds.
    for (const float q : {w / (span_x + 88), h / (span_y + 88), (w - 56) / span_x, (h - 56) / span_y})
        if (!std::isnan(q)) scale = std::min(scale, q);
    return std::clamp(scale, 0.05f, 1.6f);
}

Frame frame_of(const std::vector<Town>& towns, std::pair<float, float> budget) {
    Frame f;
    if (towns.empty()) return f;
    // Seeding from the first town, not from zero, keeps the origin out of the bounds when all
    // towns lie away from it.
    float max_x = towns[0].x, max_y = towns[0].y;
    f.min_x = towns[0].x;
    f.min_y = towns[0].y;
    for (const auto& t : towns) {
        f.min_x = std::min(f.min_x, t.x.value);
        f.min_y = std::min(f.min_y, t.y.value);
        max_x = std::max(max_x, t.x.value);
        max_y = std::max(max_y, t.y.value);
    }
    f.span_x = max_x - f.min_x;
    f.span_y = max_y - f.min_y;
    f.scale = fit_scale(f.span_x, f.span_y, budget);
    f.margin = std::max(44 * f.scale, 28.0f);
    f.radius = std::clamp(11 * f.scale, 7.0f, 14.0f);
    f.label = std::clamp(10 * f.scale, 8.0f, 12.0f);
    return f;
}

std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

Rect label_rect(const Town& town, const Frame& frame) {
    const QPointF c = frame.at(town);
    const float width = static_cast<float>(characters(town.name)) * frame.label * 0.6f + 6;
    return {static_cast<float>(c.x()) - width / 2, static_cast<float>(c.y()) + frame.radius + 1, width,
            frame.label + 1};
}

std::optional<QPointF> cost_spot(const std::vector<Rect>& rects, QPointF a, QPointF b) {
    for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.25, 0.75}) {
        const QPointF p = a + t * (b - a);
        const double left = p.x() - 9, top = p.y() - 7;
        const bool hit = std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
            // The comparisons are strict, so a badge that only shares an edge with a label is no
            // hit.
            return top + 14 > r.top && left + 18 > r.left && r.left + r.width > left && r.top + r.height > top;
        });
        if (!hit) return p;
    }
    return std::nullopt;
}

std::vector<QPointF> wedge(QPointF centre, double r, double start, double end) {
    const double sweep = end - start;
    // A full turn gets 32 steps and half a disc 16; at least 2 keep a narrow slice from having a
    // single chord as its rim.
    const int k = std::max(static_cast<int>(std::ceil(sweep / (2 * std::numbers::pi) * 32)), 2);
    std::vector<QPointF> out;
    // The tolerance lets a sweep that rounding left just short of a full turn still count as the
    // whole disc.
    const bool slice = sweep < 2 * std::numbers::pi - 1e-9;
    if (slice) out.push_back(centre);
    for (int j = 0; j <= k; ++j) {
        const double a = start + sweep * j / k;
        out.push_back(centre + r * QPointF(std::cos(a), std::sin(a)));
    }
    return out;
}

float furnace_wide(std::string_view badge) {
    std::size_t longest = 0, run = 0;
    std::size_t i = 0;
    while (i <= badge.size()) {
        if (i == badge.size() || badge[i] == ' ') {
            // run counts the bytes since the last space, so the word starts at i - run; the extra
            // pass at the text's end closes the last word.
            longest = std::max(longest, characters(badge.substr(i - run, run)));
            run = 0;
        } else {
            ++run;
        }
        ++i;
    }
    return std::max(64.0f, 5.0f * static_cast<float>(longest) + 14);
}

float strip_height(const std::vector<std::pair<float, float>>& sizes, float width) {
    float total = 0;
    bool open = false;
    float row_width = 0, row_height = 0;
    for (const auto& [w, h] : sizes) {
        if (open && row_width + 8 + w <= width) {
            row_width += 8 + w;
            row_height = std::max(row_height, h);
            continue;
        }
        if (open) total += row_height + 8;
        open = true;
        row_width = w;
        row_height = h;
    }
    if (open) total += row_height + 8;
    return std::max(total, STRIP_MIN);
}

std::vector<std::size_t> strip_lines(const std::vector<std::pair<float, float>>& sizes, float width) {
    std::vector<std::size_t> out;
    float row_width = 0;
    for (const auto& [w, h] : sizes) {
        (void)h;
        // This must stay the same test as in strip_height(), or the rows given here would not
        // match the height reserved.
        if (!out.empty() && row_width + 8 + w <= width) {
            row_width += 8 + w;
            out.push_back(out.back());
            continue;
        }
        out.push_back(out.empty() ? 0 : out.back() + 1);
        row_width = w;
    }
    return out;
}

std::uint32_t step_down(const std::vector<std::uint32_t>& list, std::uint32_t current) {
    // Walking from the back gives the nearest smaller value of an ascending list: from 7 in 2, 4,
    // 7 it is 4, and from 2 it stays at 2.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it < current) return *it;
    return list.empty() ? current : list.front();
}

std::uint32_t step_up(const std::vector<std::uint32_t>& list, std::uint32_t current) {
    for (const auto v : list)
        if (v > current) return v;
    return list.empty() ? current : list.back();
}

std::uint32_t step_up_five(const std::vector<std::uint32_t>& list, std::uint32_t current) {
    // Added in 64 bits, so a value near the 32-bit limit does not wrap round to a small target.
    const std::uint64_t target = std::uint64_t{current} + 5;
    for (const auto v : list)
        if (v >= target) return v;
    return list.empty() ? current : list.back();
}

}  // namespace kilnbrook::view
