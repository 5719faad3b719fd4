/*
 * Works out the open page, the stored width, the drag's sizes and whether tips open, from the
 * arguments alone.
 */
#include "morvane/game_screen/panel.h"

#include <algorithm>
#include <cmath>

namespace morvane::game_screen::panel {

Panel clicked(Panel open, Panel item) { return open == item ? Panel::None : item; }

std::optional<std::int64_t> kept_width(float width) {
    if (width == DEFAULT_WIDTH) return std::nullopt;
    return std::llround(double(width));
}

// A window that may grow follows dx up to room, and narrows only as far as the panel can: from
// 260, a dx of -60 takes 40 off it.
Step step(const Drag& d, float dx, float min_table_width, std::size_t seats) {
    float grow = 0;
    if (d.grows)
        grow = std::min(std::max(LEAST_WIDTH - d.start_width, std::min(dx, std::max(d.room, 0.0f))),
                        std::max(dx, 0.0f));
    Step s;
    s.window_width = d.window_width + grow;
    const std::size_t m = std::min<std::size_t>(seats, 4);
    const float seat_row = seats < 2 ? 0 : float(m) * 180 + float(m - 1) * 12;
    const float table = std::fmax(min_table_width, seat_row);
    const float limit =
        std::floor(std::fmin(s.window_width - 850, s.window_width - (std::fmax(table, 560) + 32) - 12));
    // The least width is applied last, so it wins over the limit: a window too small for both
    // still gets a 220 panel.
    s.panel_width = std::fmax(std::fmin(d.start_width + dx, limit), LEAST_WIDTH);
    return s;
}

bool tips_open(bool replaying, bool over, std::size_t tips, const morvane_api::json::Json* seen) {
    if (replaying || over || tips == 0) return false;
    return !(seen && seen->is_boolean() && seen->get<bool>());
}

}  // namespace morvane::game_screen::panel
