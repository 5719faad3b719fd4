#pragma once

// One frame of the Spite and Malice table as plain values: the sizes worked out from
// the room the table has, the other seats' panels, the draw pile and the four
// building piles, and the viewer's stock, discard piles and hand. Every card and pile
// the player can use is a Place: its name, what it lifts and takes, its highlight and
// its hover text. The board view lays these out; the tests read them without a window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "morvane-kit/marks/looks.h"
#include "morvane-kit/ui/highlight_marks.h"
#include "protocols/zovivove/src/lib/records.h"

namespace zovivove::view {

using morvane_kit::lit::Lit;

inline constexpr std::uint32_t AMBER = 0xF0A13A;

// The card width of the viewer's cards and of the middle row for a room W by H.
float unit_for(float width, float height);
// The board's width for that unit: 12.5 units and the 1 rem padding on both sides.
inline float board_width(float unit) { return 12.5f * unit + 32; }
// The card width in the other seats' panels.
float seat_scale(float width, float unit, std::size_t others);
// From one card of a discard pile to the next, for n cards in a pile `height` high.
float pile_step(std::size_t n, float w, float height);

// A card as the view draws it: a face (with the number a joker stands for), a back or
// an empty place.
struct CardLook {
    enum class Kind : std::uint8_t { Face, Back, Slot };
    Kind kind = Kind::Slot;
    Card card = 0;
    std::optional<std::uint8_t> shown;
    std::uint8_t design = 0;
    QString label;  // a slot's mark
    float width = 0;
    Lit lit = Lit::Plain;  // dimmed cards sit on the felt at 0.55
    float opacity = 1;     // fading in
    bool laid = false;     // the yellow frame of the last player's cards
    bool operator==(const CardLook&) const = default;
};

// An interactive place: a hand card, the own stock, an own discard pile or a building pile.
struct Place {
    enum class Look : std::uint8_t { None, Picked, Target };
    QString name;  // "hand-2", "stock", "discard-1", "pile-0": the element's id
    std::optional<std::size_t> slot;  // a hand card's position in the drawn hand
    std::optional<Spot> spot;         // what can be lifted here
    std::optional<Target> target;     // this place as a destination
    Card card = 0;                    // the card the drag image shows
    float width = 0;
    Look look = Look::None;
    bool movable = false;    // some legal move starts here: it drags
    bool legal = false;      // the held card may come here
    bool clickable = false;  // the pointing hand
    bool takes = false;      // drops are handed to the table
    std::optional<QString> tip;  // who laid the top card
    bool operator==(const Place&) const = default;
};

struct PileLook {  // a building pile
    Place place;
    CardLook top;
    QString caption;  // "Next 6"
    bool operator==(const PileLook&) const = default;
};

struct StockLook {
    std::optional<Place> place;  // the viewer's own
    CardLook top;
    QString caption;  // "12 left"
    bool operator==(const StockLook&) const = default;
};

struct DiscardLook {  // one of a seat's four discard piles
    std::optional<Place> place;   // the viewer's own
    QString name;                 // "discard-1", or "their-discard-9" for seat 2's second
    std::vector<CardLook> cards;  // bottom first
    float step = 0;
    float width = 0;
    float height = 0;
    Lit lit = Lit::Plain;
    std::optional<QString> tip;   // another seat's: who laid the top card
    bool operator==(const DiscardLook&) const = default;
};

struct SeatLook {  // another seat's panel
    std::uint64_t seat = 0;
    morvane_kit::MarkLook mark;
    QString name;
    QString detail;  // "5 in hand" or "Resigned"
    bool to_move = false;
    bool won = false;
    float width = 0;  // its cards' width
    StockLook stock;
    std::array<DiscardLook, 4> discards;
    bool operator==(const SeatLook&) const = default;
};

struct HandCard {
    Place place;
    CardLook face;
    bool lifted = false;
    QString key;  // the delegate's key: the card, and its count among equal ones
    bool operator==(const HandCard&) const = default;
};

struct Board {
    bool shown = false;
    float unit = 0;
    float gap = 0;
    float width = 0;
    float seat_width = 0;
    std::uint32_t felt = 0;
    std::uint32_t edge = 0;
    std::uint8_t design = 0;
    std::vector<SeatLook> seats;
    CardLook draw;
    QString draw_caption;
    std::array<PileLook, 4> piles;
    bool seated = false;
    StockLook stock;
    std::array<DiscardLook, 4> discards;
    std::vector<HandCard> hand;
    float hand_width = 0;  // room for five cards at least
    bool operator==(const Board&) const = default;

    const Place* find(const QString& name) const;
};

}  // namespace zovivove::view
