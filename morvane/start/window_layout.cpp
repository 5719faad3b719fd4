#include "morvane/start/window_layout.h"

#include <algorithm>
#include <cmath>

namespace morvane::window_layout {

namespace {

constexpr double seat_width = 180;
constexpr double seat_gap = 12;
constexpr double least_content_width = 560;
constexpr double padding = 32;
constexpr double around_table = 80 + 58 + 12 + 24;
constexpr double seats_row = 78;

}  // namespace

bool Rect::intersects(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
}

Size minimum_size(std::span<const Table> tables) {
    double width = floor_size.width;
    double height = floor_size.height;
    for (const auto& t : tables) {
        const double m = static_cast<double>(std::min<std::size_t>(t.seats, 4));
        const double row = t.seats >= 2 ? m * seat_width + (m - 1) * seat_gap : 0;
        const double needed_width = std::max({static_cast<double>(t.min_width), row, least_content_width}) + padding;
        const double needed_height = static_cast<double>(t.min_height) + around_table + (t.seats >= 2 ? seats_row : 0);
        width = std::max(width, needed_width);
        height = std::max(height, needed_height);
    }
    return {std::ceil(width), std::ceil(height)};
}

Rect bounds(std::optional<Rect> saved, std::span<const Rect> displays, const Rect& primary, Size minimum) {
    Rect out;
    const bool usable =
        saved && std::any_of(displays.begin(), displays.end(), [&](const Rect& d) { return saved->intersects(d); });
    if (usable) {
        out = *saved;
    } else {
        out.width = default_size.width;
        out.height = default_size.height;
        out.x = primary.x + (primary.width - out.width) / 2;
        out.y = primary.y + (primary.height - out.height) / 2;
    }
    out.width = std::max(out.width, minimum.width);
    out.height = std::max(out.height, minimum.height);
    return out;
}

}  // namespace morvane::window_layout
