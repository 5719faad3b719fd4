#pragma once

// The pieces of a trick-taking table around its trick, as look values that the views
// of Morvane.Cards draw: the viewer's cards with their light, small face-down hands,
// the trump pip, the cards under the pointer, the seat's dot on a card, taken cards
// shown small, seat labels, the winner's badge, the trump sign, and the table's fixed
// sentences. Lengths in pixels; sizes given in rem stay in the views.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "cards/card.h"
#include "cards/faces.h"
#include "cards/trick.h"
#include "morvane-kit/marks/looks.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/marks/since.h"

namespace morvane_kit {
class Context;
}

namespace cards::trick {

inline constexpr std::uint32_t AMBER = 0xF0A13A;
inline constexpr std::uint32_t RING_YELLOW = 0xF4D03F;
inline constexpr std::uint32_t PIP_GOLD = 0xD4A017;
inline constexpr std::uint32_t PIP_EDGE = 0x8A6508;
inline constexpr std::uint32_t BADGE_INK = 0x1D1B19;
inline constexpr std::uint32_t COUNT_INK = 0xF4F1EA;

// ---- the viewer's cards

// What a card's light adds: the pointing hand for a card that may be picked up or is
// lifted, the amber border for the lifted one. Clicks reach the card whatever its light.
struct Styled {
    Q_GADGET
    QML_VALUE_TYPE(styledLook)
    Q_PROPERTY(bool pointing MEMBER pointing)
    Q_PROPERTY(float borderWidth MEMBER border_width)
    Q_PROPERTY(QColor border MEMBER border)
public:
    bool pointing = false;
    float border_width = 0;
    QColor border = Qt::transparent;
    bool operator==(const Styled&) const = default;
};
Styled styled(Lit lit);

// A dimmed card sits on a felt-coloured backing at 0.55 opacity, so the cards under it
// in a fan do not show through; every other light leaves the card as it is.
struct Backed {
    Q_GADGET
    QML_VALUE_TYPE(backedLook)
    Q_PROPERTY(bool backed MEMBER backed)
    Q_PROPERTY(QColor felt MEMBER felt)
    Q_PROPERTY(float radius MEMBER radius)
    Q_PROPERTY(float opacity MEMBER opacity)
public:
    bool backed = false;
    QColor felt = Qt::transparent;
    float radius = 0;
    float opacity = 1;
    bool operator==(const Backed&) const = default;
};
Backed backed(Lit lit, std::uint32_t felt, float w);

// The ring of a marked card: 3 px of #F4D03F on the card's outline.
struct MarkRing {
    Q_GADGET
    QML_VALUE_TYPE(markRing)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(QColor colour MEMBER colour)
    Q_PROPERTY(float radius MEMBER radius)
public:
    float width = 3;
    QColor colour;
    float radius = 0;
    bool operator==(const MarkRing&) const = default;
};
MarkRing mark(float w);

// One card placed in a piece, at its offset from the piece's top-left corner.
struct Placed {
    Q_GADGET
    QML_VALUE_TYPE(placedCard)
    Q_PROPERTY(cards::Picture picture MEMBER picture)
    Q_PROPERTY(float x MEMBER x)
    Q_PROPERTY(float y MEMBER y)
    Q_PROPERTY(bool pip MEMBER pip)
public:
    Picture picture;
    float x = 0;
    float y = 0;
    bool pip = false;  // a trump: shown with the trump pip
    bool operator==(const Placed&) const = default;
};

// A small face-down hand: up to 13 backs at 0.6 × w, each 0.16 of a card along from
// the one before, lying across or standing down; the count on a dark badge.
struct Hidden {
    Q_GADGET
    QML_VALUE_TYPE(hiddenLook)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(QVariantList backs READ back_list)
    Q_PROPERTY(bool badge READ has_badge)
    Q_PROPERTY(QString count MEMBER count)
public:
    float width = 0;
    float height = 0;
    std::vector<Placed> backs;
    QString count;  // empty: no badge

    QVariantList back_list() const;
    bool has_badge() const { return !count.isEmpty(); }
    bool operator==(const Hidden&) const = default;
};
inline constexpr std::size_t MOST_HIDDEN = 13;
Hidden hidden(std::size_t n, Design design, bool vertical, float w);

// A face-down hand fanned like the viewer's, at the bottom of a box 14% taller than a card.
struct HandDown {
    Q_GADGET
    QML_VALUE_TYPE(handDownLook)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(QVariantList backs READ back_list)
public:
    float width = 0;
    float height = 0;
    std::vector<Placed> backs;

    QVariantList back_list() const;
    bool operator==(const HandDown&) const = default;
};
HandDown hand_down(std::size_t n, Design design, float w, float a);

// ---- trick and taken cards

// The trump pip: a gold disc on the card's left edge at 40% of its height.
struct Pip {
    Q_GADGET
    QML_VALUE_TYPE(pipLook)
    Q_PROPERTY(float left MEMBER left)
    Q_PROPERTY(float top MEMBER top)
    Q_PROPERTY(float size MEMBER size)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor border MEMBER border)
public:
    float left = 0;
    float top = 0;
    float size = 0;
    QColor fill;
    QColor border;
    bool operator==(const Pip&) const = default;
};
Pip pip(float w);

// A face-up card, with the trump pip when its suit is the trump.
Placed shown(const Card& card, std::optional<Suit> trump, float w);

// The cards under the pointer while dragging: overlapping by 70%, each with the large
// shadow, later ones over earlier ones.
struct Carried {
    Q_GADGET
    QML_VALUE_TYPE(carriedLook)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(float cardWidth MEMBER card_width)
    Q_PROPERTY(QVariantList cards READ card_list)
public:
    float width = 0;
    float height = 0;
    float card_width = 0;
    std::vector<Placed> cards;

    QVariantList card_list() const;
    bool operator==(const Carried&) const = default;
};
Carried carried_look(std::span<const Card> cards, std::optional<Suit> trump, float w);

// The dot of the seat that laid a card, across the card's top right corner.
struct LaidBy {
    Q_GADGET
    QML_VALUE_TYPE(laidByLook)
    Q_PROPERTY(morvane_kit::MarkLook mark MEMBER mark)
    Q_PROPERTY(float top MEMBER top)
    Q_PROPERTY(float right MEMBER right)
public:
    morvane_kit::MarkLook mark;
    float top = 0;    // from the card's top edge
    float right = 0;  // from the card's right edge
    bool operator==(const LaidBy&) const = default;
};
LaidBy laid_by(std::size_t seat, float w);

// Taken cards at half the card width under a line of text: each with the dot of the
// seat that laid it, or with the ring when flagged.
struct TakenCard {
    Q_GADGET
    QML_VALUE_TYPE(takenCard)
    Q_PROPERTY(cards::Picture picture MEMBER picture)
    Q_PROPERTY(bool pip MEMBER pip)
    Q_PROPERTY(bool seated READ is_seated)
    Q_PROPERTY(cards::trick::LaidBy seat MEMBER seat)
    Q_PROPERTY(bool ringed MEMBER ringed)
public:
    Picture picture;
    bool pip = false;
    std::optional<std::size_t> seat_number;
    LaidBy seat;
    bool ringed = false;

    bool is_seated() const { return seat_number.has_value(); }
    bool operator==(const TakenCard&) const = default;
};
struct Taken {
    Q_GADGET
    QML_VALUE_TYPE(takenLook)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor colour MEMBER colour)
    Q_PROPERTY(float cardWidth MEMBER card_width)
    Q_PROPERTY(QVariantList cards READ card_list)
public:
    QString text;
    QColor colour;
    float card_width = 0;
    std::vector<TakenCard> cards;

    QVariantList card_list() const;
    bool operator==(const Taken&) const = default;
};
Taken taken_by(QString text, std::span<const std::pair<Card, std::size_t>> cards, std::optional<Suit> trump,
               std::uint32_t colour, float w);
Taken taken_marked(QString text, std::span<const std::pair<Card, bool>> cards, std::optional<Suit> trump,
                   std::uint32_t colour, float w);

// The newest card's glow only when the player wants it.
template <class K>
morvane_kit::since::Since<K> glowing(morvane_kit::since::Since<K> marks, const morvane_kit::settings::Toggle& setting,
                                     const morvane_kit::Context& context) {
    if (morvane_kit::settings::toggle(setting, context)) return marks;
    return {};
}

// "Takes the trick so far." and "A trump." as they apply, joined by a space.
std::optional<QString> explained(bool winning, bool trump);

// The card's name as assistive technology speaks it, in the terms language: "queen of
// hearts"; ranks without a name are spoken as their number.
QString spoken(Card card);

// The viewer's hand: the cards fanned across the width a, a lifted card standing at
// the top of a box 14% taller than a card and the others at its bottom; each with its
// light's styling and backing, and the ring on the marked card.
struct HandCard {
    Q_GADGET
    QML_VALUE_TYPE(handCard)
    Q_PROPERTY(cards::trick::Placed placed MEMBER placed)
    Q_PROPERTY(int lit READ lit_index)
    Q_PROPERTY(cards::trick::Styled styled MEMBER styled)
    Q_PROPERTY(cards::trick::Backed backed MEMBER backed)
    Q_PROPERTY(bool ringed MEMBER ringed)
    Q_PROPERTY(int suit READ suit_index)
    Q_PROPERTY(int rank READ rank_index)
    Q_PROPERTY(QString spoken READ spoken_name)
    Q_PROPERTY(bool draggable MEMBER draggable)
    Q_PROPERTY(cards::trick::Carried carried MEMBER carried)
public:
    Placed placed;
    Card card;
    Lit lit = Lit::Plain;
    Styled styled;
    Backed backed;
    bool ringed = false;
    // A card that may be picked up, lifted or aimed at can be dragged; a lifted card
    // carries every lifted card, in hand order, any other card itself.
    bool draggable = false;
    Carried carried;

    int lit_index() const { return static_cast<int>(lit); }
    int suit_index() const { return static_cast<int>(index(card.suit)); }
    int rank_index() const { return card.rank; }
    // Asked at every redraw, so it follows the terms language.
    QString spoken_name() const { return spoken(card); }
    bool operator==(const HandCard&) const = default;
};
struct HandLook {
    Q_GADGET
    QML_VALUE_TYPE(handLook)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(float cardWidth MEMBER card_width)
    Q_PROPERTY(cards::trick::MarkRing ring MEMBER ring)
    Q_PROPERTY(QVariantList cards READ card_list)
public:
    float width = 0;
    float height = 0;
    float card_width = 0;
    MarkRing ring;
    std::vector<HandCard> cards;

    QVariantList card_list() const;
    bool operator==(const HandLook&) const = default;
};
HandLook hand_marked(std::span<const std::pair<Card, Lit>> entries, std::optional<Suit> trump, std::uint32_t felt,
                     float w, float a, std::optional<Card> marked);

// Another seat's face-up hand, laid out for its side (spread) in cards 0.6 × s wide,
// each styled and backed by its light like the viewer's.
HandLook face_up(std::span<const std::pair<Card, Lit>> entries, Side side, std::optional<Suit> trump,
                 std::uint32_t felt, float s, float a);

// One card of the trick in the middle of the table, as the game hands it over.
struct TrickEntry {
    Card card;
    Spot spot;                          // the side of the seat that laid it
    bool winning = false;               // takes the trick so far: the amber border
    std::optional<std::size_t> seat;    // who laid it, for the seat's dot
    float opacity = 1;                  // the game's fade-in at this frame
    std::optional<QString> mover;       // a recent mark's mover: glow and tooltip
};

struct TrickCard {
    Q_GADGET
    QML_VALUE_TYPE(trickCard)
    Q_PROPERTY(cards::trick::Placed placed MEMBER placed)
    Q_PROPERTY(float borderWidth MEMBER border_width)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(bool seated MEMBER seated)
    Q_PROPERTY(cards::trick::LaidBy seat MEMBER seat)
    Q_PROPERTY(float opacity MEMBER opacity)
    Q_PROPERTY(QVariantList glow READ glow_list)
    Q_PROPERTY(bool hasTip READ has_tip)
    Q_PROPERTY(morvane_kit::TooltipLook tip READ tip_look)
    Q_PROPERTY(QString spoken READ spoken_name)
public:
    Placed placed;
    float border_width = 0;
    QColor border = Qt::transparent;
    bool seated = false;
    LaidBy seat;
    float opacity = 1;
    std::vector<morvane_kit::Shadow> glow;
    std::optional<morvane_kit::TooltipLook> tip;

    QVariantList glow_list() const;
    bool has_tip() const { return tip.has_value(); }
    morvane_kit::TooltipLook tip_look() const { return tip.value_or(morvane_kit::TooltipLook{}); }
    // The face's spoken name; empty for a card shown face down.
    QString spoken_name() const;
    bool operator==(const TrickCard&) const = default;
};
struct TrickLook {
    Q_GADGET
    QML_VALUE_TYPE(trickLook)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(float cardWidth MEMBER card_width)
    Q_PROPERTY(QVariantList cards READ card_list)
public:
    float width = 0;
    float height = 0;
    float card_width = 0;
    std::vector<TrickCard> cards;

    QVariantList card_list() const;
    bool operator==(const TrickLook&) const = default;
};

// The trick box for n seats: 3.1 card widths wide up to four seats and 1.1 more per
// further seat, 2.2 card heights high; each card towards its seat's side, the top
// seats side by side 1.1 card widths apart.
float ring_width(std::size_t n, float w);
std::pair<float, float> ring_place(const Spot& spot, std::size_t n, float w);
TrickLook ring(std::span<const TrickEntry> entries, std::size_t n, std::optional<Suit> trump, float w, bool badges);
// The four-seat trick: 3.1 card widths by 2.2 card heights.
inline TrickLook centre(std::span<const TrickEntry> entries, std::optional<Suit> trump, float w, bool badges) {
    return ring(entries, 4, trump, w, badges);
}

// A taken trick in rows of at most `per_row` cards at half the card width, 4 px apart,
// each row pushed to the right end of a box at most per_row cards wide.
struct TakenIn {
    Q_GADGET
    QML_VALUE_TYPE(takenIn)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor colour MEMBER colour)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(QVariantList cards READ card_list)
public:
    QString text;
    QColor colour;
    float width = 0;
    float height = 0;
    std::vector<Placed> cards;

    QVariantList card_list() const;
    bool operator==(const TakenIn&) const = default;
};
TakenIn taken_in(QString text, std::span<const Card> cards, std::size_t per_row, std::optional<Suit> trump,
                 std::uint32_t colour, float w);

// ---- labels, the trump sign, the table's sentences

// The trump of a hand: a suit, or no trump.
struct Trump {
    std::optional<Suit> suit;

    // "spades" … "clubs" and "none"; nothing for any other text, capitals included.
    static std::optional<Trump> named(std::string_view text);
    // The one-byte form games keep: the suit's index, NONE for no trump.
    static constexpr std::uint8_t NONE = 255;
    static constexpr std::uint8_t UNKNOWN = 254;  // what an unknown name gives as a byte
    std::uint8_t code() const { return suit ? static_cast<std::uint8_t>(index(*suit)) : NONE; }
    static std::uint8_t code_of(std::optional<Trump> t) { return t ? t->code() : UNKNOWN; }
    bool operator==(const Trump&) const = default;
};

struct TrumpSign {
    Q_GADGET
    QML_VALUE_TYPE(trumpSign)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString glyph MEMBER glyph)
    Q_PROPERTY(QColor glyphColour MEMBER glyph_colour)
    Q_PROPERTY(QColor labelColour MEMBER label_colour)
    Q_PROPERTY(float side MEMBER side)
    Q_PROPERTY(float radius MEMBER radius)
    Q_PROPERTY(float glyphSize MEMBER glyph_size)
    Q_PROPERTY(bool hasCard READ has_card)
    Q_PROPERTY(cards::Picture card READ card_picture)
public:
    QString caption;
    QString glyph;
    QColor glyph_colour;
    QColor label_colour;
    float side = 0;  // the tile: as tall as a card half the size s
    float radius = 0;
    float glyph_size = 0;
    std::optional<Picture> card;  // the turned-up card, at half the size s

    bool has_card() const { return card.has_value(); }
    Picture card_picture() const { return card.value_or(Picture{}); }
    bool operator==(const TrumpSign&) const = default;
};
inline constexpr std::uint32_t TILE_PAPER = 0xFBF8F1;
inline constexpr std::uint32_t TILE_EDGE = 0xB9B2A4;
TrumpSign trump(Trump t, std::uint32_t label_colour, std::optional<Card> turned, float s);

// A seat's name beside its 12 px dot, with the extra text in parentheses; bold amber
// on the seat whose turn it is. Stacked: the extra text on a second, smaller line (a
// no-break space when there is none, so both forms are equally tall).
struct SeatLabel {
    Q_GADGET
    QML_VALUE_TYPE(seatLabel)
    Q_PROPERTY(morvane_kit::MarkLook dot MEMBER dot)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(QColor colour MEMBER colour)
    Q_PROPERTY(bool stacked MEMBER stacked)
    Q_PROPERTY(QString second MEMBER second)
    Q_PROPERTY(QColor secondColour MEMBER second_colour)
    Q_PROPERTY(bool won MEMBER won)
    Q_PROPERTY(bool shrinks MEMBER shrinks)
public:
    morvane_kit::MarkLook dot;
    QString text;
    int weight = 400;
    QColor colour;
    bool stacked = false;
    QString second;
    QColor second_colour;
    bool won = false;      // followed by the won badge
    bool shrinks = true;   // may grow narrower than its content
    bool operator==(const SeatLabel&) const = default;
};
SeatLabel seat_label(std::size_t seat, const QString& name, const std::optional<QString>& extra, bool highlighted,
                     std::uint32_t colour);
SeatLabel seat_label_stacked(std::size_t seat, const QString& name, const std::optional<QString>& extra,
                             bool highlighted, std::uint32_t colour);
SeatLabel winner_label(std::size_t seat, const QString& name, std::uint32_t colour);

struct Badge {
    Q_GADGET
    QML_VALUE_TYPE(wonBadge)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor ink MEMBER ink)
public:
    QString text;
    QColor fill;
    QColor ink;
    bool operator==(const Badge&) const = default;
};
Badge won_badge();

// "%{count} cards left", one card and, in French, none with the singular.
QString cards_left(std::size_t n);
// "%{term}, played by %{name}", the term in the player's card-game terms.
QString dead_hand(const QString& name);
// How to play a card, in the current input mode's wording.
QString confirm();

}  // namespace cards::trick
