/*
 * Computes each rectangle of the board from three values fixed at construction: the scale, the
 * side it is seen from and whether it is flipped. The field and the tray column are placed first,
 * and points, bar, strips, labels and trays are measured from them. Flipping moves the tray column
 * to the left and reverses each row, while the side decides which points and colours are on top.
 * Borders, padding and label rows keep their pixel size at every scale.
 */
#include "protocols/backgammon/src/view/layout.h"

#include <algorithm>
#include <cmath>

namespace backgammon::view {

float fitted_scale(float width, float height) {
    const float across = (width - MARGIN_WIDTH) / BOARD_WIDTH;
    const float down = (height - MARGIN_HEIGHT) / BOARD_HEIGHT;
    float scale = std::isnan(down) ? across : std::min(across, down);
    // A width that is not a number would pass through clamp unchanged, so it is replaced by the
    // least scale first.
    if (std::isnan(scale)) scale = LEAST_SCALE;
    return std::clamp(scale, LEAST_SCALE, MOST_SCALE);
}

Layout::Layout(float scale, bool from_black, bool flipped) : s_(scale), from_black_(from_black), flipped_(flipped) {}

Rect Layout::frame() const { return {0, 0, BOARD_WIDTH * s_ + MARGIN_WIDTH, BOARD_HEIGHT * s_ + MARGIN_HEIGHT}; }

Rect Layout::tray_column() const {
    const float width = CHECKER * s_ + TRAY_EXTRA;
    // Unflipped at scale 1 the column starts at 755 and is 63 wide; 12 of padding and 1 of border
    // then reach the frame's 831.
    const float x = flipped_ ? 1 + PADDING : 1 + PADDING + 13 * POINT_WIDTH * s_ + 2 + TRAY_GAP;
    return {x, 1 + PADDING, width, BOARD_HEIGHT * s_ + 2 + 2 * LABEL_ROW};
}

Rect Layout::field() const {
    const float left = flipped_ ? 1 + PADDING + CHECKER * s_ + TRAY_EXTRA + TRAY_GAP : 1 + PADDING;
    return {left + 1, 1 + PADDING + LABEL_ROW + 1, 13 * POINT_WIDTH * s_, BOARD_HEIGHT * s_};
}

Rect Layout::strip_left() const {
    const Rect f = field();
    return {f.x, f.y + POINT_HEIGHT * s_, 6 * POINT_WIDTH * s_, STRIP * s_};
}

Rect Layout::strip_right() const {
    const Rect f = field();
    return {f.x + 7 * POINT_WIDTH * s_, f.y + POINT_HEIGHT * s_, 6 * POINT_WIDTH * s_, STRIP * s_};
}

Rect Layout::cube() const {
    const Rect c = tray_column();
    return {c.x + (c.w - CUBE * s_) / 2, c.y + (c.h - CUBE * s_) / 2, CUBE * s_, CUBE * s_};
}

std::array<std::uint8_t, 12> Layout::row(bool top) const {
    std::array<std::uint8_t, 12> out{};
    // From white's side the top row runs 13 to 24 and the bottom row 12 down to 1;
    // from black's side 12 down to 1 over 13 to 24.
    const bool rising = top != from_black_;
    for (std::size_t i = 0; i < 12; ++i)
        out[i] = rising ? static_cast<std::uint8_t>(13 + i) : static_cast<std::uint8_t>(12 - i);
    if (flipped_) std::reverse(out.begin(), out.end());
    return out;
}

// Has to agree with row(): rect() looks a point up in the row named here and relies on finding it.
bool Layout::in_top_row(std::uint8_t point) const { return from_black_ ? point <= 12 : point >= 13; }

Color Layout::bar_colour(bool top) const {
    const Color side = from_black_ ? Color::Black : Color::White;
    return top ? other(side) : side;
}

Color Layout::tray_colour(bool top) const { return bar_colour(top); }

std::optional<Rect> Layout::rect(const Place& place) const {
    const Rect f = field();
    const float pw = POINT_WIDTH * s_, ph = POINT_HEIGHT * s_;
    const float bottom = f.y + (POINT_HEIGHT + STRIP) * s_;
    switch (place.kind) {
    case Place::Kind::Frame: return frame();
    case Place::Kind::Point: {
        if (place.point < 1 || place.point > 24) return std::nullopt;
        const bool top = in_top_row(place.point);
        const auto points = row(top);
        const auto i = static_cast<std::size_t>(std::find(points.begin(), points.end(), place.point) - points.begin());
        // From the seventh point on, one more column is skipped for the bar. Seen from white's
        // side unflipped, point 1 has index 11 and stands in column 12.
        const float x = f.x + static_cast<float>(i < 6 ? i : i + 1) * pw;
        return Rect{x, top ? f.y : bottom, pw, ph};
    }
    case Place::Kind::Bar: {
        const bool top = bar_colour(true) == place.colour;
        return Rect{f.x + 6 * pw, top ? f.y : bottom, pw, ph};
    }
    case Place::Kind::Off: {
        const Rect c = tray_column();
        const float inner = c.h - 2 - 2 * PADDING;
        const float natural = 15 * (SLAB * s_ + 2) + 34;
        // The trays share the column with the centred cube, so each gets at most half of what the
        // cube and 8 pixels leave. At scale 1 the natural 199 fits within 226; at small scales the
        // half is the limit, and never below zero.
        const float height = std::max(0.0f, std::min(natural, (inner - CUBE * s_ - 8) / 2));
        const bool top = tray_colour(true) == place.colour;
        const float y = top ? c.y + 1 + PADDING : c.y + c.h - 1 - PADDING - height;
        return Rect{c.x + 1, y, c.w - 2, height};
    }
    }
    return std::nullopt;
}

Rect Layout::label(std::uint8_t point) const {
    // A point off the board gives a label of no width at x 0.
    const Rect r = rect(Place::at(point)).value_or(Rect{});
    const Rect f = field();
    const float y = in_top_row(point) ? f.y - 1 - LABEL_ROW : f.y + f.h + 1;
    return {r.x, y, r.w, LABEL_ROW};
}

std::optional<morvane_kit::glide::At> Layout::spot_at(const Place& place, std::size_t slot) const {
    const auto r = rect(place);
    if (!r) return std::nullopt;
    const float v = CHECKER * s_;
    const float x = r->x + (r->w - v) / 2;
    const float k = static_cast<float>(slot);
    if (place.kind == Place::Kind::Point) {
        // Stacks grow from the board's edge towards the middle. Five checkers of 41 fill the 205
        // of a point exactly.
        if (in_top_row(place.point)) return morvane_kit::glide::At{x, r->y + k * v};
        return morvane_kit::glide::At{x, r->y + r->h - (k + 1) * v};
    }
    // Elsewhere the slot is ignored and the checker is centred.
    return morvane_kit::glide::At{x, r->y + (r->h - v) / 2};
}

}  // namespace backgammon::view
