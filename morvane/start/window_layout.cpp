/*
 * Computes the window's minimum size, its first bounds and its later corrections, purely by
 * arithmetic on rectangles. place() and refit() work alike: find the screen with screen_of(), take
 * the frame off its area with room(), cap the minimum to that, then bring the size between the
 * two. Positions are those of the content, so the frame's share is added back where a window is
 * set against a screen's edge.
 */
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
        // At most four seats widen the row: four need 4 * 180 + 3 * 12 = 756, which with the
        // padding makes 788.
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
    // Both sides are tested because two negative ones, from rectangles apart in both directions,
    // would multiply to a positive area.
    return width > 0 && height > 0 ? width * height : 0;
}

bool mostly_on_screen(const Rect& window, std::span<const Rect> screens) {
    // Written as a negated test so that a NaN size is refused too.
    if (!(window.width > 0 && window.height > 0)) return false;
    const auto holds_corner = [&](const Rect& s) {
        return window.x >= s.x && window.x < s.x + s.width && window.y >= s.y && window.y < s.y + s.height;
    };
    const bool corner = std::any_of(screens.begin(), screens.end(), holds_corner);
    const double half = window.width * window.height / 2;
    return corner && std::any_of(screens.begin(), screens.end(), [&](const Rect& s) { return overlap(window, s) >= half; });
}

Size room(const Rect& area, Size frame) {
    return {std::max(0.0, area.width - frame.width), std::max(0.0, area.height - frame.height)};
}

namespace {

Size capped(Size size, Size room) { return {std::min(size.width, room.width), std::min(size.height, room.height)}; }

Rect sized(Rect r, Size minimum, Size room) {
    r.width = std::min(std::max(r.width, minimum.width), room.width);
    r.height = std::min(std::max(r.height, minimum.height), room.height);
    return r;
}

// The screen holding most of the window, else the one holding its top left corner.
const Rect* screen_of(const Rect& window, std::span<const Rect> screens) {
    const Rect* best = nullptr;
    double most = 0;
    for (const auto& s : screens) {
        if (const double o = overlap(window, s); o > most) {
            most = o;
            best = &s;
        }
    }
    if (best) return best;
    // Reached when nothing overlaps, as with a window of zero width or height, whose corner can
    // still name a screen.
    for (const auto& s : screens)
        if (window.x >= s.x && window.x < s.x + s.width && window.y >= s.y && window.y < s.y + s.height) return &s;
    return nullptr;
}

}  // namespace

Placement place(std::optional<Rect> saved, std::span<const Rect> displays, const Rect& primary, Size minimum,
                Size frame) {
    if (saved) {
        if (const Rect* on = screen_of(*saved, displays)) {
            const Size fits = room(*on, frame);
            const Size least = capped(minimum, fits);
            Rect r = sized(*saved, least, fits);
            // A window as wide or as tall as the room has its place at the room's start.
            if (r.width >= fits.width) r.x = on->x + frame.width / 2;
            // The content begins below the title bar, so the whole frame height goes above it,
            // while the width is split between both sides.
            if (r.height >= fits.height) r.y = on->y + frame.height;
            // Tested on the resized bounds; if they fail, the saved place is dropped for the
            // default below.
            if (mostly_on_screen(r, displays)) return {r, least};
        }
    }
    const Size fits = room(primary, frame);
    const Size least = capped(minimum, fits);
    Rect out = sized(Rect{0, 0, default_size.width, default_size.height}, least, fits);
    // The frame is centred with the content; its title bar stands above the content.
    out.x = primary.x + (primary.width - out.width - frame.width) / 2 + frame.width / 2;
    // On a 1920 by 1080 screen at 0, 0 with a frame of 0 by 40, content of 1120 by 860 lands at x
    // 400 and y 90 + 40 = 130.
    out.y = primary.y + (primary.height - out.height - frame.height) / 2 + frame.height;
    return {out, least};
}

std::optional<Placement> refit(const Rect& window, std::span<const Rect> screens, Size minimum, Margins frame) {
    const Rect* on = screen_of(window, screens);
    if (!on) return std::nullopt;
    const Size fits = room(*on, {frame.left + frame.right, frame.top + frame.bottom});
    const Size least = capped(minimum, fits);
    Rect r = sized(window, least, fits);
    // Only a window whose size had to change is moved: its whole frame onto the screen.
    if (r.width != window.width || r.height != window.height) {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires; a frame larger than the screen then leaves the content at the lower bound.
        r.x = std::clamp(r.x, on->x + frame.left, std::max(on->x + frame.left, on->x + on->width - r.width - frame.right));
        r.y = std::clamp(r.y, on->y + frame.top, std::max(on->y + frame.top, on->y + on->height - r.height - frame.bottom));
    }
    return Placement{r, least};
}

}  // namespace morvane::window_layout
