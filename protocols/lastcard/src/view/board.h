#pragma once

// One frame of the Last Card table as plain values: the card width, the row of seats
// with its direction arrows, the piles with the colour in play, owed cards and the
// wild's swatches, the cards missed since the player looked, and the player's hand.
// The board view lays these out; the tests read them without a window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "morvane-kit/marks/looks.h"
#include "protocols/lastcard/src/lib/records.h"
#include "protocols/lastcard/src/settings/design.h"

namespace lastcard::view {

// The room beside the content, the widest content, and the card width's bounds.
inline constexpr float PADDING = 32;
inline constexpr float WIDEST = 1200;
inline constexpr float SMALLEST = 44;
inline constexpr float LARGEST = 92;

// W: the table width less the padding, within 0 … 1200.
float usable(float width);
// c: the smaller of W ÷ 11 and (H − 127) ÷ 5.4, within 44 … 92.
float card_width(float width, float height);
// The distance between the left edges of neighbouring hand cards.
float hand_step(std::size_t cards, float usable, float card);

// A card face (or, without a card, a back) at a width, in a design.
struct Picture {
    Q_GADGET
    Q_PROPERTY(double width READ width_of)
    Q_PROPERTY(double height READ height)
public:
    std::optional<Card> card;  // none: a back
    design::Palette palette;
    float width = 0;
    double width_of() const { return width; }
    double height() const { return 1.5 * width; }
    bool operator==(const Picture&) const = default;
};

struct Placed {
    Picture picture;
    float x = 0;
    float y = 0;
    bool operator==(const Placed&) const = default;
};

// What travels under the pointer: the set's cards fanned, the last card on top.
struct CarriedLook {
    float width = 0;
    float height = 0;
    std::vector<Placed> cards;
    bool operator==(const CarriedLook&) const = default;
};

CarriedLook carried_look(const std::vector<Card>& cards, float width, const design::Palette& palette);

// One other seat: its fan of backs, name line and badge.
struct SeatLook {
    std::uint64_t seat = 0;
    std::size_t count = 0;
    float back = 0;        // back width b
    float step = 0;        // between backs
    std::size_t backs = 0; // at most ten
    float fan_width = 0;
    float fan_height = 0;
    Picture picture;       // one back
    morvane_kit::MarkLook mark;
    QString name;
    std::optional<QString> badge;
    bool to_play = false;
    float opacity = 1;
    bool operator==(const SeatLook&) const = default;
};

// An entry of the seat row: the own tag, a direction arrow or a seat.
struct RowEntry {
    enum class Kind : std::uint8_t { You, Arrow, Seat };
    Kind kind = Kind::Arrow;
    QString id;              // "you-first", "order-2", "seat-1", "you-last"; the last arrow is "order"
    QString text;            // the arrow, or the own tag's "You"
    std::optional<morvane_kit::TooltipLook> tip;
    morvane_kit::MarkLook mark;  // the own tag's seat mark
    bool to_play = false;        // the own tag's amber border
    std::optional<SeatLook> seat;
    bool operator==(const RowEntry&) const = default;
};

struct Swatch {
    Colour colour = Colour::orange;
    QString name;   // "orange": what a click names
    std::uint32_t fill = 0;
    QString symbol;
    float size = 0;
    morvane_kit::TooltipLook tip;
    bool operator==(const Swatch&) const = default;
};

struct MissedLook {
    Placed placed;
    std::optional<morvane_kit::MarkLook> mark;
    float mark_size = 0;
    morvane_kit::TooltipLook tip;
    bool operator==(const MissedLook&) const = default;
};

struct Piles {
    bool draw_offered = false;
    std::optional<Picture> draw_back;  // none: the empty outline
    QString draw_caption;
    std::uint32_t badge_fill = 0x1d2133;
    QString badge_text;
    std::optional<QString> owed_pill;  // "+2"
    QString owed_text;
    std::vector<Swatch> swatches;
    float middle_width = 0;
    Picture top;
    std::optional<morvane_kit::TooltipLook> top_tip;
    std::optional<morvane_kit::MarkLook> top_mark;
    float ring_pad = 0;     // t
    float ring_radius = 0;  // r
    std::optional<std::uint32_t> ring_fill;  // none: the four quarters
    bool finish_offered = false;             // keep or pass: glow, pointing hand, click
    std::vector<morvane_kit::Shadow> glow;
    QString discard_caption;
    std::vector<MissedLook> missed;
    float missed_width = 0;
    float missed_height = 0;
    bool operator==(const Piles&) const = default;
};

struct HandCard {
    Card card;
    Placed placed;
    bool open = false;
    bool draggable = false;
    bool lifted = false;
    bool pointing = false;
    bool ringed = false;  // the amber border of a lifted card
    float opacity = 1;
    CarriedLook carried;
    QString spoken;
    bool operator==(const HandCard&) const = default;
};

struct HandLook {
    QString caption;
    float step = 0;
    float width = 0;
    float height = 0;
    float opacity = 1;
    std::vector<HandCard> cards;
    bool operator==(const HandLook&) const = default;
};

struct Board {
    bool shown = false;
    float usable = 0;  // W
    float card = 0;    // c
    float panel = 0;
    std::uint32_t surface = 0x1f5540;
    std::uint32_t edge = 0x1f130a;
    design::Palette palette = design::CLASSIC;
    std::vector<RowEntry> row;
    Piles piles;
    std::optional<HandLook> hand;
    bool operator==(const Board&) const = default;
};

}  // namespace lastcard::view
