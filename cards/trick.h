#pragma once

// The arithmetic every trick-taking table shares: where each seat sits with the
// viewer at the bottom, how far apart overlapping cards lie, how many rows a hand
// needs, how wide the cards of a row are, the felt's colour, how a face-up hand lies
// beside its seat, how the card size of a whole table is found, and how each card of
// the viewer's hand is lit. Plain functions of numbers; the pieces in pieces.h and the
// QML views draw with them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/faces.h"
#include "morvane-kit/ui/highlight_marks.h"

namespace morvane_kit {
class Context;
}

namespace cards::trick {

using morvane_kit::lit::Lit;

// The side of the table a seat sits on; the viewer always at the bottom.
enum class Side : std::uint8_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };

// Where one seat sits: its place among the seats on the top side and their count;
// index 0 and count 1 on the other sides.
struct Spot {
    std::size_t index = 0;
    std::size_t count = 1;
    Side side = Side::Bottom;
    bool operator==(const Spot&) const = default;
};

using Seated = std::pair<std::size_t, Spot>;

// Every seat 0 … n − 1 with its spot, in the order bottom, left, top from index 0,
// right. Clockwise: the seat after the viewer sits on the left. No viewer: seat 0.
std::vector<Seated> around(std::size_t n, std::optional<std::size_t> viewer, bool clockwise);

// The side of a seat at a four-seat table; the same as around with four seats.
Side place(std::size_t seat, std::optional<std::size_t> viewer, bool clockwise);

// The felt under the cards: the first colour of the table design's row, #1F5540,
// #1C2740, #6B4A2F or #7A1F2B for classic, midnight, walnut and casino.
std::uint32_t felt(const morvane_kit::Context& context);

// Left offsets of n cards w wide fanned and centred in a width a: at most 62% and at
// least 18% of each card but the last shows; a fan wider than a starts at 0.
std::vector<float> fan(std::size_t n, float w, float a);
// The fan's step, or w for fewer than two cards.
float kept_step(std::size_t n, float w, float a);
// The card width that fills a with k cards 62% showing, between m and max(m, 72).
float fitted_width(std::size_t k, float m, float a);
float shown_wide(std::size_t n, float m, float a);
// Rows for n cards so that every card shows at least 44 px: fitted widths, or w kept.
std::size_t touch_rows(std::size_t n, float m, float a);
std::size_t kept_touch_rows(std::size_t n, float w, float a);
// The height of the viewer's hand in touch_rows rows.
float mine_rows_tall(std::size_t n, float m, float a);
Look row_look(std::size_t k, Design back, float m, float a);

// A face-up hand beside a seat: small cards (0.6 × s) in a row at the top and bottom,
// in a column at the sides; a lifted card stands out towards the middle.
struct Spread {
    std::vector<std::pair<float, float>> offsets;  // (x, y) per card, in hand order
    float width = 0;
    float height = 0;
    bool operator==(const Spread&) const = default;
};
Spread spread(std::span<const Lit> kinds, Side side, float s, float a);

// The card width for a whole table: the estimate a / (0.45 × (n − 1) + 3.4) within
// 36 … 110 when the table's height at it fits; else a bisection of 24 steps, between
// 36 and the estimate when 36 fits, or between 24 and 36, keeping the largest width
// found to fit (the lower bound when none does). `needed` gives the table's height
// at a card width.
Look fitting(std::size_t n, Design back, float a, float h, const std::function<float(float)>& needed);

// Each card of the viewer's hand with its light. Playable: nothing unless playing now;
// then every card while hints are off, else the cards the game's test allows. The
// lifted card is held; with hints on, the others are dimmed while any is playable.
std::vector<std::pair<Card, Lit>> held(std::span<const Card> hand, std::optional<Card> lifted, bool playing,
                                       bool hints, const std::function<bool(const Card&)>& playable);

// The top of card i of the viewer's hand (h = 1.4 × w): at 0 when lifted, else 0.14 h.
inline constexpr float HAND_ROOM = 1.14f;  // the hand's height per card height
float hand_top(Lit lit, float w);

}  // namespace cards::trick
