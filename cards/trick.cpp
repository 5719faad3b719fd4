/*
 * Turns counts, sizes and lights into the layout of a trick table: which side a seat is on, how
 * far cards overlap, and how wide and tall a hand gets. The overlap comes from step_of, which fan
 * and kept_step share; fitted_width picks the card width, and rows_for tries more rows while too
 * little of a card shows. spread lays out a hand along one side with limits of its own. Nothing is
 * kept between calls, and only felt reads the context.
 */
#include "cards/trick.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/board_theme.h"

namespace cards::trick {

std::vector<Seated> around(std::size_t n, std::optional<std::size_t> viewer, bool clockwise) {
    const std::size_t t = n == 0 ? 1 : n;
    const std::size_t v = viewer.value_or(0);
    std::vector<Seated> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding t before subtracting keeps the unsigned value from wrapping. With n 4 and viewer
        // 1, seat 2 gives k 1, the left when clockwise; otherwise k turns into 3, the right.
        std::size_t k = (t + i % t - v % t) % t;
        if (!clockwise) k = (t - k) % t;
        Spot spot;
        // Two seats are settled before k is compared with 1, or the other seat would land on the
        // left. Only four or more seats reach the last branch, so k - 2 and n - 3 cannot wrap.
        if (k == 0) spot.side = Side::Bottom;
        else if (n == 2) spot.side = Side::Top;
        else if (k == 1) spot.side = Side::Left;
        else if (k == t - 1) spot.side = Side::Right;
        else spot = Spot{k - 2, n - 3, Side::Top};
        out.emplace_back(i, spot);
    }
    const auto key = [](const Spot& s) -> std::size_t {
        switch (s.side) {
        case Side::Bottom: return 0;
        case Side::Left: return 1;
        case Side::Top: return s.index + 2;
        case Side::Right: break;
        }
        return static_cast<std::size_t>(-1);
    };
    std::stable_sort(out.begin(), out.end(), [&](const Seated& a, const Seated& b) { return key(a.second) < key(b.second); });
    return out;
}

Side place(std::size_t seat, std::optional<std::size_t> viewer, bool clockwise) {
    const std::size_t v = viewer.value_or(0) % 4, s = seat % 4;
    return static_cast<Side>(clockwise ? (4 + s - v) % 4 : (4 + v - s) % 4);
}

std::uint32_t felt(const morvane_kit::Context& context) { return morvane_kit::ui::table_row(context)[0]; }

namespace {
// The step that ends the last card exactly at a, within limits: 5 cards of 60 in 200 get (200 -
// 60) / 4 = 35, between 10.8 and 37.2. At the lower limit the cards can run past a.
float step_of(std::size_t n, float w, float a) {
    if (n < 2) return 0;
    return std::clamp((a - w) / static_cast<float>(n - 1), 0.18f * w, 0.62f * w);
}
}  // namespace

std::vector<float> fan(std::size_t n, float w, float a) {
    const float step = step_of(n, w, a);
    const float run = w + static_cast<float>(n == 0 ? 0 : n - 1) * step;
    const float start = std::max(0.0f, (a - run) / 2);
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = start + static_cast<float>(i) * step;
    return out;
}

float kept_step(std::size_t n, float w, float a) { return n < 2 ? w : step_of(n, w, a); }

// The width at which k cards at the loosest step fill a: 5 in 174 give 174 / 3.48 = 50. An m above
// 72 lifts the upper limit too, since clamp needs its bounds in order.
float fitted_width(std::size_t k, float m, float a) {
    const float gaps = static_cast<float>(k == 0 ? 0 : k - 1);
    return std::clamp(a / (1 + 0.62f * gaps), m, std::max(m, 72.0f));
}

float shown_wide(std::size_t n, float m, float a) { return kept_step(n, fitted_width(n, m, a), a); }

namespace {
template <class Step>
std::size_t rows_for(std::size_t n, Step&& step) {
    if (n < 2) return 1;
    for (std::size_t r = 1; r < n; ++r) {
        // Rounded up, so this is the fullest row: 13 cards in 2 rows give 7. mine_rows_tall must
        // split the same way.
        const std::size_t widest = (n + r - 1) / r;
        if (step(widest) >= 44) return r;
    }
    return n;
}
}  // namespace

std::size_t touch_rows(std::size_t n, float m, float a) {
    return rows_for(n, [&](std::size_t k) { return shown_wide(k, m, a); });
}

std::size_t kept_touch_rows(std::size_t n, float w, float a) {
    return rows_for(n, [&](std::size_t k) { return kept_step(k, w, a); });
}

float mine_rows_tall(std::size_t n, float m, float a) {
    const std::size_t r = touch_rows(n, m, a);
    const std::size_t widest = n < 2 ? 1 : (n + r - 1) / r;
    const float f = fitted_width(widest, m, a);
    return f * HEIGHT * HAND_ROOM * static_cast<float>(r) + 26.652f;
}

Look row_look(std::size_t k, Design back, float m, float a) { return Look{back, fitted_width(k, m, a)}; }

Spread spread(std::span<const Lit> kinds, Side side, float s, float a) {
    const float w = 0.6f * s, h = HEIGHT * w;
    const bool row = side == Side::Bottom || side == Side::Top;
    const float unit = row ? w : h;
    const std::size_t n = kinds.size();
    float step = 0;
    if (n >= 2) {
        const float raw = (a - unit) / static_cast<float>(n - 1);
        step = row ? std::clamp(raw, 0.18f * w, 0.34f * w) : std::clamp(raw, 0.2f * h, 0.36f * h);
    }
    const float raise = 0.14f * h;
    // Towards the middle: down from the top and right from the left; up from the
    // bottom and left from the right, by lifting the others instead.
    const bool lifted_moves = side == Side::Left || side == Side::Top;
    Spread out;
    out.offsets.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool lifted = kinds[i] == Lit::Held;
        // On the left and top the held card gets the raise; on the bottom and right the others get
        // it, and the held one stands out by staying at 0.
        const float across = lifted == lifted_moves ? raise : 0.0f;
        const float along = static_cast<float>(i) * step;
        out.offsets.emplace_back(row ? along : across, row ? across : along);
    }
    const float length = n == 0 ? 0 : unit + step * static_cast<float>(n - 1);
    out.width = row ? length : w + raise;
    out.height = row ? h + raise : length;
    return out;
}

Look fitting(std::size_t n, Design back, float a, float h, const std::function<float(float)>& needed) {
    const float gaps = static_cast<float>(n == 0 ? 0 : n - 1);
    const float start = std::clamp(a / (gaps * 0.45f + 3.4f), 36.0f, 110.0f);
    const auto fits = [&](float w) { return needed(w) <= h; };
    if (fits(start)) return Look{back, start};
    float low = 24, high = 36;
    if (fits(36)) {
        low = 36;
        high = start;
    }
    // Halving keeps low on the fitting side, provided needed grows with the width. If not even 24
    // fits, low stays at 24 and is returned anyway.
    for (int i = 0; i < 24; ++i) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return Look{back, low};
}

std::vector<std::pair<Card, Lit>> held(std::span<const Card> hand, std::optional<Card> lifted, bool playing,
                                       bool hints, const std::function<bool(const Card&)>& playable) {
    // While playing with hints off, the whole hand is movable and playable is not called; with
    // both flags set it must hold a function, as calling an empty one throws.
    morvane_kit::lit::Guide<Card> guide;
    guide.held = lifted;
    guide.shown = hints;
    if (playing)
        for (const Card& c : hand)
            if (!hints || playable(c)) guide.movable.push_back(c);
    std::vector<std::pair<Card, Lit>> out;
    out.reserve(hand.size());
    for (const Card& c : hand) out.emplace_back(c, guide.lit(c, true));
    return out;
}

// A held card sits at the top of its row; the others start lower by the extra room that
// mine_rows_tall counts through HAND_ROOM.
float hand_top(Lit lit, float w) { return lit == Lit::Held ? 0.0f : (HAND_ROOM - 1) * HEIGHT * w; }

}  // namespace cards::trick
