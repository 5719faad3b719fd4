/*
 * Works out the table's measurements and what lies in its middle. measure takes the sheet's width
 * off the window first, then has the card library find a card width, with sized as the test of the
 * height each candidate needs, and derives the remaining sizes from that width. places and
 * place_of seat the players relative to the viewer.
 */
#include "protocols/augurin/src/view/layout.h"

#include <algorithm>
#include <limits>

#include "protocols/augurin/src/view/sheet.h"

namespace augurin::view {

// The early case also keeps n - 4 from wrapping below zero, as n is unsigned. Four seats give 3.1,
// five 4.2, six 5.3.
float ring_factor(std::size_t n) { return n <= 3 ? 3.1f : 3.1f + static_cast<float>(n - 4) * 1.1f; }

float sized(float u, std::size_t n, float a) {
    const float f = ring_factor(n);
    // For u = 100 and four seats the limit is 2 * 72 + 310 + 24 = 478; a narrower play area rules
    // the width out.
    if (a < std::max(0.6f * u, 72.0f) * 2 + f * u + 24) return std::numeric_limits<float>::infinity();
    const float c = 0.7f * u;
    const float m = 0.6f * u;
    const float r1 = std::max({2 * (c + 23.416f) + 8, 1.4f * m + 26.652f, 2 * c + 23.416f + 4});
    const float r2 = std::max(2.2f * 1.4f * u, 1.92f * m + 1.4f * m + 26.652f);
    return 1.4f * u * 1.14f + 26.652f + r1 + 12 + r2 + 12;
}

Sizes measure(const View& view, float w, float h, cards::Design back) {
    Sizes s;
    s.n = view.seat_count();
    s.sheet = sheet_width(s.n);
    s.play = std::clamp(w - s.sheet - 12 - 32, 360.0f, 1000.0f);
    s.room = h - 32 - 2;
    // More than 20 cards lie outside the game; fit them as 13.
    const std::size_t hand = std::max<std::size_t>(view.hand.size(), 1);
    // Fitting for the round number keeps the cards from growing as the hand empties: in round 7
    // with 3 cards left it is still 7. The test for more than 20 comes first because std::clamp
    // needs its lower bound no higher than its upper.
    s.fit = hand > 20 ? 13
                      : std::min<std::size_t>(13, std::clamp<std::size_t>(view.round, hand, 20));
    const std::size_t n = s.n;
    const float a = s.play;
    s.card = cards::trick::fitting(s.fit, back, a, s.room, [n, a](float u) { return sized(u, n, a); }).width;
    const float c = s.card;
    s.ring = ring_factor(s.n);
    s.corner = std::max({1.2f * c + 4, 1.5f * c + 8, 1.4f * c});
    s.top = s.play - 2 * s.corner - 24;
    // top can be negative on a narrow table, so it is floored at 0 here. Up to four seats get the
    // full width; five share it between two labels.
    s.top_label = std::max(s.top, 0.0f) / (s.n < 4 ? 1.0f : static_cast<float>(s.n - 3));
    s.side = std::max((s.play - s.ring * c) * 0.5f - 12, 0.0f);
    return s;
}

std::vector<cards::trick::Seated> places(std::size_t n, std::optional<Seat> viewer) {
    std::optional<std::size_t> v;
    // The inner maximum avoids a modulo by zero when there are no seats.
    if (viewer) v = static_cast<std::size_t>(*viewer % std::max<Seat>(n, 1));
    return cards::trick::around(n, v, true);
}

cards::trick::Spot place_of(Seat seat, std::size_t n, std::optional<Seat> viewer) {
    const Seat s = seat % std::max<Seat>(n, 1);
    for (const auto& [at, spot] : places(n, viewer))
        if (at == s) return spot;
    return {};
}

std::vector<Middle> centre(const View& view, bool finished_showing, bool replaying, std::optional<Card> played) {
    std::vector<Middle> out;
    if (!replaying && finished_showing && view.last_trick) {
        for (const auto& laid : view.last_trick->cards)
            out.push_back({laid.seat, laid.card, laid.seat == view.last_trick->winner});
        return out;
    }
    // The last trick stands in only if the table is empty and a played card is given. This also
    // guarantees that last_trick holds a value where the next line reads it.
    const bool from_trick = !view.trick.empty() || !view.last_trick || !played;
    const auto& laid_cards = from_trick ? view.trick : view.last_trick->cards;
    for (const auto& laid : laid_cards) out.push_back({laid.seat, laid.card, played && *played == laid.card});
    return out;
}

}  // namespace augurin::view
