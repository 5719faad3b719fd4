/*
 * Works out the game screen's measurements from the window, the seats and the panel. size first
 * fits the board as if it had the full width, judges from that whether a side panel has room
 * beside it, and fits the board again in less width when the panel takes some. The seat widths
 * come last because they depend on the final pass.
 */
#include "morvane/game_screen/layout.h"

#include <algorithm>
#include <cmath>

namespace morvane::game_screen::layout {

namespace {

// Like min and max, but a value that is not a number gives way to the other.
float lo(float a, float b) { return std::fmin(a, b); }
float hi(float a, float b) { return std::fmax(a, b); }

}  // namespace

float log_height(const Log& log) {
    if (log.replaying || log.turns == 0) return 0;
    // Five turns with two opened lines make 3 + 2 = 5 rows when collapsed and 7 when expanded,
    // plus one if older is not 0.
    std::size_t rows = log.expanded ? log.turns : std::min<std::size_t>(log.turns, 3);
    rows += log.opened_lines;
    if (log.expanded && log.older != 0) rows += 1;
    if (rows == 0) return 0;
    return float(rows) * LOG_LINE + GAP + GAP;
}

Sizes size(const Input& in, const Fit& fit) {
    Sizes s;
    const bool seats = in.players >= 2;
    s.avail = in.window_w - SIDE_INSET;
    float h = in.window_h - in.log_h - in.actions_height - 80 - 58 - 12 - 24;
    if (seats) h -= SEAT_ROW;
    float w = s.avail;
    if (!in.grow) {
        w = lo(w, NORMAL_W);
        h = lo(h, NORMAL_H - (seats ? SEAT_ROW : 0));
    }

    // Six seats count as four, needing four floors and three gaps. Below two seats the sum is
    // skipped, which also keeps m - 1 from wrapping at zero.
    const std::size_t m = std::min<std::size_t>(in.protocol_seats, 4);
    const float seats_w = in.protocol_seats >= 2 ? float(m) * SEAT_FLOOR + float(m - 1) * GAP : 0;
    s.need = hi(hi(in.min_width, seats_w), MAIN_FLOOR);

    // Steps of the sizing that run again in the second pass.
    auto pass = [&](float width, float height) {
        s.fit_w = hi(width, in.min_width);
        s.fit_h = hi(height, in.min_height);
        const std::optional<float> wide = fit ? fit(s.fit_w, s.fit_h) : std::nullopt;
        s.main_min = lo(s.need, width);
        s.main_w = hi(s.fit_w, MAIN_FLOOR);
        if (wide) {
            const float x = hi(*wide, MAIN_FLOOR);
            s.main_min = lo(s.main_min, x);
            s.main_w = lo(s.main_w, x);
        }
    };
    pass(w, h);
    s.total = hi(s.main_w, s.main_min) + GAP + in.panel_width;

    // The room left for a panel once the board is down to the least width it needs.
    s.beside = in.window_w - GAP - (s.need + SIDE_INSET);
    const bool crowded = s.total > s.avail;
    s.decision_shown = in.decision && (!crowded || s.beside >= SIDE_FLOOR);
    s.side_wanted = in.panel_open || s.decision_shown;
    // Narrow means a panel is wanted but fits neither next to the full board nor next to one at
    // its least width; the board then keeps its first size.
    s.narrow = crowded && s.side_wanted && s.beside < SIDE_FLOOR;
    s.side_w = crowded && s.beside >= SIDE_FLOOR ? lo(in.panel_width, s.beside) : in.panel_width;
    s.shrink = crowded && s.side_wanted && !s.narrow ? s.side_w + GAP : 0;
    s.side_column = !crowded || (s.side_wanted && !s.narrow);
    if (s.shrink > 0) {
        // The usual width limit drops by the same amount as the room, and total keeps its value
        // from the first pass.
        float w2 = s.avail - s.shrink;
        float h2 = h;
        if (!in.grow) {
            w2 = lo(w2, NORMAL_W - s.shrink);
            h2 = lo(h2, NORMAL_H - (seats ? SEAT_ROW : 0));
        }
        pass(w2, h2);
    }

    // Counting at least one player avoids a division by zero.
    const float k = float(std::max<std::size_t>(in.players, 1));
    s.seat_w = (s.main_min - (k - 1) * GAP) / k;
    s.seats_wide = s.seat_w >= 230;
    s.seats_roomy = s.seat_w >= 200;
    s.panel_only_h = hi(in.window_h - 80 - 24, PANEL_ONLY_FLOOR);
    return s;
}

}  // namespace morvane::game_screen::layout
