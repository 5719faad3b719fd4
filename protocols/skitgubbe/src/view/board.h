#pragma once

// One frame of the Palace table as plain values: the card width, the other seats with
// their hidden hands and table cards, the stock, the pile and the pile that last left,
// and the viewer's label, hand and three table cards. The board view lays these out;
// the tests read them without a window.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "cards/faces.h"
#include "cards/pieces.h"
#include "morvane-kit/marks/seat.h"
#include "protocols/skitgubbe/src/lib/records.h"

namespace skitgubbe::view {

using morvane_kit::lit::Lit;

// Room taken by the panel's padding and border, and the widest content.
inline constexpr float PADDING = 32;
inline constexpr float BORDER = 2;
inline constexpr float WIDEST = 1000;
inline constexpr float DESIGN_HAND = 10;
inline constexpr float CELL = 0.72f;   // the viewer's table cards, per card width
inline constexpr float SMALL = 0.45f;  // the other seats' table cards
inline constexpr float PILE_STEP = 0.32f;
inline constexpr std::size_t PILE_SHOWN = 6;
inline constexpr std::size_t LAST_SHOWN = 6;

// The table's height at card width w; `lost` keeps room for the cards-left line.
float needed(float w, bool lost);
// The content width for a room W wide: W − 32 within 0 … 1000.
float content_width(float width);

// One of a seat's three table-card places: a face-down card, a face-up card lying 20%
// of a card lower over it, both, or the empty outline.
struct CellLook {
    std::uint64_t slot = 0;
    float width = 0;   // the card width c
    float height = 0;  // c × 1.4 × 1.2
    bool empty = true;
    cards::Picture outline;
    bool down = false;
    cards::Picture back;
    bool down_chosen = false;     // the amber border
    bool down_clickable = false;  // its Turn is legal
    QString down_id;
    std::optional<Card> up;
    cards::trick::Placed face;  // at top c × 1.4 × 0.2
    Lit lit = Lit::Plain;
    cards::trick::Styled styled;
    cards::trick::Backed backed;
    bool up_clickable = false;
    bool up_draggable = false;
    cards::trick::Carried carried;  // what a drag of it carries
    QString up_id;
    bool operator==(const CellLook&) const = default;
};

struct OtherLook {
    Seat seat = 0;
    cards::trick::SeatLabel label;
    std::uint64_t count = 0;  // hidden hand
    std::array<CellLook, 3> cells;
    bool operator==(const OtherLook&) const = default;
};

struct PileLook {
    bool empty = true;
    float width = 0;
    float height = 0;
    cards::Picture outline;               // the empty pile
    std::vector<cards::trick::TrickCard> cards;  // the last six, oldest first
    QString caption;                      // "Pile 9" or "Empty pile"
    std::optional<morvane_kit::seat::Named> by;  // who laid the top card
    bool operator==(const PileLook&) const = default;
};

struct Board {
    bool shown = false;
    float panel = 0;  // W + 32
    float width = 0;  // W
    float card = 0;   // s
    std::uint32_t felt = 0x1F5540;
    std::uint32_t edge = 0x1F130A;
    int back = 0;
    bool lost = false;
    std::vector<OtherLook> others;
    QString stock_caption;
    std::uint64_t stock = 0;
    PileLook pile;
    std::optional<cards::trick::Taken> last;
    bool seated = false;
    cards::trick::SeatLabel own;
    cards::trick::HandLook hand;
    std::uint64_t left = 0;  // the cards-left line when lost
    std::array<CellLook, 3> cells;
    bool operator==(const Board&) const = default;
};

}  // namespace skitgubbe::view
