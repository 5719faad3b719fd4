#pragma once

// The arithmetic of the Augurin table's frame: the sheet, panel and card sizes, where
// each seat sits round the trick, and which cards the middle shows.

#include <cstddef>
#include <optional>
#include <vector>

#include "cards/faces.h"
#include "cards/trick.h"
#include "protocols/augurin/src/lib/records.h"

namespace augurin::view {

struct Sizes {
    std::size_t n = 0;      // seats
    float sheet = 0;        // s
    float play = 0;         // A, the felt's inner width
    float room = 0;         // E, the felt's inner height
    std::size_t fit = 1;    // k, the cards the width is fitted for
    float card = 0;         // w
    float ring = 0;         // f, the trick ring's width in cards
    float corner = 0;       // S
    float top = 0;          // T
    float top_label = 0;    // the widest a top seat's label may be
    float side = 0;         // D
    bool operator==(const Sizes&) const = default;
};

// The felt's height a card width u needs with n seats in a play width a; infinite
// when the width does not fit across.
float sized(float u, std::size_t n, float a);

float ring_factor(std::size_t n);

// Everything for a table w × h showing the view, with the back design.
Sizes measure(const View& view, float w, float h, cards::Design back);

// Each seat with its place, bottom first, then left, top from the left, right.
std::vector<cards::trick::Seated> places(std::size_t n, std::optional<Seat> viewer);
// The place of a seat; a seat at or past n sits as its seat modulo n.
cards::trick::Spot place_of(Seat seat, std::size_t n, std::optional<Seat> viewer);

// The cards the middle shows: the finished trick while it is on show (the winner's
// card marked), else the trick in progress (a replayed step's card marked), else — a
// replayed step that closed a trick — the last trick.
struct Middle {
    Seat seat = 0;
    Card card;
    bool marked = false;
    bool operator==(const Middle&) const = default;
};
std::vector<Middle> centre(const View& view, bool finished_showing, bool replaying, std::optional<Card> played);

}  // namespace augurin::view
