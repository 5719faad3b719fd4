#pragma once

// One frame of the Sjuan table as plain values: the card width, the other seats with
// their hidden hands, the four suit columns of three places, and the viewer's hand.
// The board view lays these out; the tests read them without a window.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "cards/faces.h"
#include "cards/pieces.h"
#include "morvane-kit/marks/looks.h"
#include "protocols/sjuan/src/lib/records.h"

namespace sjuan::view {

// Room taken by the surface's padding and border, and the widest content.
inline constexpr float PADDING_X = 32;
inline constexpr float PADDING_Y = 34;
inline constexpr float WIDEST = 1000;
inline constexpr float SMALLEST = 24;
// The budget lines of a seat label and of the cards-left caption.
inline constexpr float LABEL_LINE = 26.652f;
inline constexpr float CAPTION_LINE = 23.416f;
inline constexpr float BLOCK_GAP = 16;
inline constexpr float GAP = 0.12f;  // between places and columns, per card width

// The table's height at card width w; `extra` is the cards-left caption when shown.
float needed(float w, float extra);
// The card width for the room W by H.
float card_width(float width, float height, float extra);
// The content width for a room W wide: W − 32 within 0 … 1000.
float content_width(float width);

struct PlaceLook {
    enum class Kind : std::uint8_t { Blank, Slot, Pile };
    Kind kind = Kind::Blank;
    cards::Picture picture;           // face, back or slot
    std::optional<Card> card;         // the top card, for a pile
    float opacity = 1;
    bool last = false;                // laid by the last move: amber border, seat mark
    std::vector<morvane_kit::Shadow> glow;
    std::size_t edges = 0;            // card edges behind, 2.5 px apart
    int direction = 0;                // -1: the edges peek out above
    std::optional<morvane_kit::MarkLook> mark;
    float mark_size = 0;
    std::optional<morvane_kit::TooltipLook> tip;
    QString id;                       // "pile-Hearts-7"
    bool operator==(const PlaceLook&) const = default;
};

struct ColumnLook {
    Suit suit = Suit::Spades;
    std::array<PlaceLook, 3> places;  // above the seven, the seven, below it
    bool operator==(const ColumnLook&) const = default;
};

struct OtherLook {
    std::uint64_t seat = 0;
    cards::trick::SeatLabel label;
    std::optional<QString> note;
    bool to_play = false;
    std::size_t count = 0;
    cards::trick::Hidden hidden;
    bool operator==(const OtherLook&) const = default;
};

struct Board {
    bool shown = false;
    float width = 0;          // the content width
    float card = 0;           // w
    std::uint32_t surface = 0x1F5540;
    std::uint32_t edge = 0x1F130A;
    std::vector<OtherLook> others;
    std::array<ColumnLook, 4> columns;
    bool hand_drawn = false;
    cards::trick::SeatLabel own;
    std::optional<QString> own_note;
    cards::trick::HandLook hand;
    std::vector<std::pair<Card, cards::trick::Lit>> marks;  // the hand in drawn order
    std::optional<QString> left;                            // the cards-left caption
    bool operator==(const Board&) const = default;
};

}  // namespace sjuan::view
