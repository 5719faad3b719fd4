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

double overlap(const Rect& a, const Rect& b) {
    const double width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

bool mostly_on_screen(const Rect& window, std::span<const Rect> screens) {
    if (!(window.width > 0 && window.height > 0)) return false;
    const auto holds_corner = [&](const Rect& s) {
        return window.x >= s.x && window.x < s.x + s.width && window.y >= s.y && window.y < s.y + s.height;
    };
    const bool corner = std::any_of(screens.begin(), screens.end(), holds_corner);
    const double half = window.width * window.height / 2;
    return corner && std::any_of(screens.begin(), screens.end(), [&](const Rect& s) { return overlap(window, s) >= half; });
}

Rect bounds(std::optional<Rect> saved, std::span<const Rect> displays, const Rect& primary, Size minimum) {
    const auto raised = [&](Rect r) {
        r.width = std::max(r.width, minimum.width);
        r.height = std::max(r.height, minimum.height);
        return r;
    };
    if (saved && mostly_on_screen(raised(*saved), displays)) return raised(*saved);
    Rect out;
    out.width = default_size.width;
    out.height = default_size.height;
    out.x = primary.x + (primary.width - out.width) / 2;
    out.y = primary.y + (primary.height - out.height) / 2;
    return raised(out);
}

}  // namespace morvane::window_layout
