/*
 * Turns cards, seats and each card's light into finished positions, sizes, colours and texts. Each
 * function builds a new value from its arguments and keeps no state between calls. Most face-up
 * cards pass through shown(), which settles face and trump pip at the origin; the caller then
 * moves the result to its place, taken from fan(), spread(), ring_place() or its own row
 * arithmetic. Captions and tips are looked up while a look is built and stay in it as strings,
 * whereas a card's spoken name is looked up whenever it is read.
 */
#include "cards/pieces.h"

#include <algorithm>
#include <tuple>

#include "morvane-kit/marks/explain.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/wording.h"

namespace cards::trick {

namespace {

QColor rgb(std::uint32_t value, double alpha = 1) { return morvane_kit::color(value, alpha); }

// Wraps each item in a QVariant, in order, because the QML properties expose lists as QVariantList
// while the looks keep typed vectors that can be compared with ==.
template <class T>
QVariantList listed(const std::vector<T>& items) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const T& item : items) out.append(QVariant::fromValue(item));
    return out;
}

QString text_of(const char* key) { return morvane_kit::ui::text(QString::fromLatin1(key)); }

// Fills one named placeholder per call, going through std::string and back because the text helper
// works on those; sentences with two placeholders nest two calls.
QString filled(const QString& text, std::string_view name, const QString& value) {
    return QString::fromStdString(morvane_kit::text::fill(text.toStdString(), {{name, value.toStdString()}}));
}

// With no trump set this is false for every card, so no pip appears.
bool is_trump(const Card& card, std::optional<Suit> trump) { return trump && card.suit == *trump; }

}  // namespace

QVariantList Hidden::back_list() const { return listed(backs); }
QVariantList HandDown::back_list() const { return listed(backs); }
QVariantList Carried::card_list() const { return listed(cards); }
QVariantList Taken::card_list() const { return listed(cards); }
QVariantList HandLook::card_list() const { return listed(cards); }
QVariantList TakenIn::card_list() const { return listed(cards); }
QVariantList TrickLook::card_list() const { return listed(cards); }
QVariantList TrickCard::glow_list() const { return listed(glow); }

QString spoken(Card card) {
    const auto term = [](const QString& key) { return morvane_kit::ui::term(key); };
    // Only the ace, jack, queen and king have a name in the terms; a seven is spoken as "7".
    const bool named = card.rank == ACE || (card.rank >= JACK && card.rank <= KING);
    const QString rank = named ? term(QStringLiteral("cards.rank.%1").arg(card.rank)) : QString::number(card.rank);
    const QString suit = term(QStringLiteral("cards.suit.") + QString::fromUtf8(json_name(card.suit).data()));
    return filled(filled(term(QStringLiteral("cards.spoken")), "rank", rank), "suit", suit);
}

// Works from the picture, since a trick card keeps no Card of its own; a back or an empty place
// gives an empty string.
QString TrickCard::spoken_name() const {
    const Picture& face = placed.picture;
    if (face.kind != Picture::Kind::Face) return {};
    return spoken(Card{face.suit, face.rank});
}

Styled styled(Lit lit) {
    Styled s;
    // Movable and held cards both get the pointing hand, but only the held one goes on to get the
    // border; any other light keeps the defaults.
    s.pointing = lit == Lit::Movable || lit == Lit::Held;
    if (lit == Lit::Held) {
        s.border_width = 2;
        s.border = rgb(AMBER);
    }
    return s;
}

// The default value means no backing at full opacity. For a dimmed card the radius scales with the
// card width, so the backing's corners follow the card's.
Backed backed(Lit lit, std::uint32_t felt, float w) {
    if (lit != Lit::Dimmed) return {};
    return Backed{true, rgb(felt), RADIUS * w, 0.55f};
}

MarkRing mark(float w) { return MarkRing{3, rgb(RING_YELLOW), RADIUS * w}; }

Hidden hidden(std::size_t n, Design design, bool vertical, float w) {
    // The step is a share of the small card's width c, not of w. With w = 100, c is 60 and the
    // step 9.6, so three backs span 60 + 2 × 9.6 = 79.2.
    const float c = 0.6f * w, step = 0.16f * c;
    const std::size_t k = std::min(n, MOST_HIDDEN);
    // Zero cards still take the room of one back; the separate case also keeps the unsigned k - 1
    // from wrapping round.
    const float length = k == 0 ? c : c + step * static_cast<float>(k - 1);
    Hidden out;
    out.width = vertical ? c : length;
    // Standing down, the overlap steps add to the height instead: for w = 100 and three backs, 84
    // + 19.2 = 103.2.
    out.height = vertical ? HEIGHT * c + (length - c) : HEIGHT * c;
    out.backs.reserve(k);
    for (std::size_t i = 0; i < k; ++i) {
        const float along = static_cast<float>(i) * step;
        out.backs.push_back(Placed{back(design, c), vertical ? 0 : along, vertical ? along : 0, false});
    }
    // The badge tells the true n, not the capped k: 20 cards show 13 backs and "20". Zero leaves
    // the count empty, which hides the badge.
    if (n > 0) out.count = QString::number(n);
    return out;
}

HandDown hand_down(std::size_t n, Design design, float w, float a) {
    HandDown out;
    out.width = a;
    out.height = HEIGHT * w * HAND_ROOM;
    // The spare room lies above the cards, so their bottom edges meet the bottom of the box.
    const float top = out.height - HEIGHT * w;
    for (float left : fan(n, w, a)) out.backs.push_back(Placed{back(design, w), left, top, false});
    return out;
}

// The top, 0.56 × w, is 40% of a card 1.4 × w high. The disc stops shrinking at 6 px, which takes
// effect below a card width of about 46.
Pip pip(float w) { return Pip{0.08f * w, 0.56f * w, std::max(0.13f * w, 6.0f), rgb(PIP_GOLD), rgb(PIP_EDGE)}; }

// Leaves the offset at 0, 0; callers that lay out several cards must set x and y afterwards.
Placed shown(const Card& card, std::optional<Suit> trump, float w) {
    return Placed{face(card, w), 0, 0, is_trump(card, trump)};
}

Carried carried_look(std::span<const Card> cards, std::optional<Suit> trump, float w) {
    Carried out;
    const std::size_t n = cards.size();
    // Each further card shows 30% of the one before: three cards at w = 100 need 2 × 30 + 100 =
    // 160. Fewer than two take one card's width, which also avoids n - 1 wrapping for an empty
    // span.
    out.width = n < 2 ? w : 0.3f * w * static_cast<float>(n - 1) + w;
    out.height = HEIGHT * w;
    out.card_width = w;
    for (std::size_t i = 0; i < n; ++i) {
        Placed p = shown(cards[i], trump, w);
        p.x = static_cast<float>(i) * 0.3f * w;
        out.cards.push_back(p);
    }
    return out;
}

// The negative offsets push the dot out past the top and right edges by 35% of its size. At w =
// 100 it is 24 px across and sticks out 8.4; below w = 50 it stays at 12 px to remain readable.
LaidBy laid_by(std::size_t seat, float w) {
    const float d = std::max(0.24f * w, 12.0f);
    return LaidBy{morvane_kit::seat::mark(seat, d), -0.35f * d, -0.35f * d};
}

// The dot is sized from the halved card width h, not from w, so it matches the small card it sits
// on.
Taken taken_by(QString text, std::span<const std::pair<Card, std::size_t>> cards, std::optional<Suit> trump,
               std::uint32_t colour, float w) {
    const float h = 0.5f * w;
    Taken out{std::move(text), rgb(colour), h, {}};
    for (const auto& [card, seat] : cards)
        out.cards.push_back(TakenCard{face(card, h), is_trump(card, trump), seat, laid_by(seat, h), false});
    return out;
}

// The seat number stays empty here, so is_seated() is false and the default LaidBy is not meant to
// be drawn; the flag goes to the ring instead.
Taken taken_marked(QString text, std::span<const std::pair<Card, bool>> cards, std::optional<Suit> trump,
                   std::uint32_t colour, float w) {
    const float h = 0.5f * w;
    Taken out{std::move(text), rgb(colour), h, {}};
    for (const auto& [card, flagged] : cards)
        out.cards.push_back(TakenCard{face(card, h), is_trump(card, trump), std::nullopt, {}, flagged});
    return out;
}

// Entries, fan positions and resulting cards share one order and index. The marked card is found
// by comparing suit and rank, so equal cards in a hand would all be ringed.
HandLook hand_marked(std::span<const std::pair<Card, Lit>> entries, std::optional<Suit> trump, std::uint32_t felt,
                     float w, float a, std::optional<Card> marked) {
    HandLook out;
    out.width = a;
    out.height = HAND_ROOM * HEIGHT * w;
    out.card_width = w;
    out.ring = mark(w);
    const auto lefts = fan(entries.size(), w, a);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [card, lit] = entries[i];
        HandCard c;
        c.placed = shown(card, trump, w);
        c.placed.x = lefts[i];
        c.placed.y = hand_top(lit, w);
        c.card = card;
        c.lit = lit;
        c.styled = styled(lit);
        c.backed = backed(lit, felt, w);
        c.ringed = marked && *marked == card;
        c.draggable = lit == Lit::Movable || lit == Lit::Held || lit == Lit::Target;
        std::vector<Card> carried;
        // A lifted card takes the whole lifted group along, itself included, whichever of them is
        // grabbed. Going through the entries keeps the group in hand order.
        if (lit == Lit::Held) {
            for (const auto& [other, other_lit] : entries)
                if (other_lit == Lit::Held) carried.push_back(other);
        } else {
            carried.push_back(card);
        }
        c.carried = carried_look(carried, trump, w);
        out.cards.push_back(c);
    }
    return out;
}

// Unlike hand_marked(), this leaves ringed, draggable and carried at their defaults, so these
// cards can't be dragged or marked. The lights go to spread() in entry order, because its offsets
// are read back by the same index.
HandLook face_up(std::span<const std::pair<Card, Lit>> entries, Side side, std::optional<Suit> trump,
                 std::uint32_t felt, float s, float a) {
    std::vector<Lit> kinds;
    for (const auto& e : entries) kinds.push_back(e.second);
    const Spread laid = spread(kinds, side, s, a);
    const float w = 0.6f * s;
    HandLook out;
    out.width = laid.width;
    out.height = laid.height;
    out.card_width = w;
    out.ring = mark(w);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [card, lit] = entries[i];
        HandCard c;
        c.placed = shown(card, trump, w);
        std::tie(c.placed.x, c.placed.y) = laid.offsets[i];
        c.card = card;
        c.lit = lit;
        c.styled = styled(lit);
        c.backed = backed(lit, felt, w);
        out.cards.push_back(c);
    }
    return out;
}

TakenIn taken_in(QString text, std::span<const Card> cards, std::size_t per_row, std::optional<Suit> trump,
                 std::uint32_t colour, float w) {
    constexpr float gap = 4;  // 0.25 rem
    const float h = 0.5f * w;
    // A row length of 0 is raised to 1, as the row count below divides by it.
    const std::size_t row = std::max<std::size_t>(per_row, 1);
    TakenIn out{std::move(text), rgb(colour), 0, 0, {}};
    // The extra pixel is slack, so that rounding in the sums can't make the cap cut into a full
    // row.
    const float most = h * static_cast<float>(row) + static_cast<float>(row - 1) * gap + 1;
    // Division rounded up: 6 cards in rows of 4 give (6 + 3) / 4 = 2 rows. No cards give no rows,
    // and both loops are skipped.
    const std::size_t rows = (cards.size() + row - 1) / row;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t first = r * row, count = std::min(row, cards.size() - first);
        out.width = std::max(out.width, h * static_cast<float>(count) + static_cast<float>(count - 1) * gap);
    }
    // The width must be final before any card is placed, because the second pass measures each row
    // back from the right edge; hence two loops over the rows.
    out.width = std::min(out.width, most);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t first = r * row, count = std::min(row, cards.size() - first);
        const float span = h * static_cast<float>(count) + static_cast<float>(count - 1) * gap;
        for (std::size_t k = 0; k < count; ++k) {
            Placed p = shown(cards[first + k], trump, h);
            // For w = 100 and 6 cards in rows of 4, h is 50 and the box 212 wide. The last row
            // spans 104, so its two cards start at 108 and 162.
            p.x = out.width - span + static_cast<float>(k) * (h + gap);
            p.y = static_cast<float>(r) * (HEIGHT * h + gap);
            out.cards.push_back(p);
        }
    }
    // Gaps lie only between rows; the case for zero rows keeps rows - 1 from wrapping.
    out.height = rows == 0 ? 0 : static_cast<float>(rows) * HEIGHT * h + static_cast<float>(rows - 1) * gap;
    return out;
}

float ring_width(std::size_t n, float w) {
    // Three seats or fewer take their own branch since n - 4 is unsigned. Four seats give 3.1 too,
    // five 4.2 and six 5.3.
    const float f = n <= 3 ? 3.1f : 3.1f + 1.1f * static_cast<float>(n - 4);
    return f * w;
}

// The vertical places are fixed shares of w that fit ring()'s box, 2.2 × 1.4 = 3.08 w high: 3.08 -
// 1.4 = 1.68 sets a card on the bottom edge, and half of that, 0.84, centres it. Changing the box
// height or the card's proportions means changing these too.
std::pair<float, float> ring_place(const Spot& spot, std::size_t n, float w) {
    const float fw = ring_width(n, w);
    switch (spot.side) {
    case Side::Bottom: return {(fw - w) / 2, 1.68f * w};
    case Side::Left: return {0, 0.84f * w};
    case Side::Top: {
        const float others = static_cast<float>(spot.count == 0 ? 0 : spot.count - 1);
        // Centres the whole top row, then steps along it. With five seats, w = 100 and three cards
        // on top, the box is 420 and the row 320 wide, so the cards start at 50, 160 and 270.
        return {1.1f * w * static_cast<float>(spot.index) + (fw - (others * 1.1f + 1) * w) / 2, 0};
    }
    case Side::Right: return {fw - w, 0.84f * w};
    }
    return {0, 0};
}

// The box depends on the number of seats n, not on how many cards are laid, so it keeps its size
// while the trick fills up.
TrickLook ring(std::span<const TrickEntry> entries, std::size_t n, std::optional<Suit> trump, float w, bool badges) {
    TrickLook out;
    out.width = ring_width(n, w);
    out.height = 2.2f * HEIGHT * w;
    out.card_width = w;
    for (const TrickEntry& e : entries) {
        TrickCard c;
        c.placed = shown(e.card, trump, w);
        std::tie(c.placed.x, c.placed.y) = ring_place(e.spot, n, w);
        if (e.winning) {
            c.border_width = 2;
            c.border = rgb(AMBER);
        }
        // A dot needs both the badges switch and a known seat; testing the seat here is what makes
        // the dereference below valid.
        c.seated = badges && e.seat.has_value();
        if (c.seated) c.seat = laid_by(*e.seat, w);
        c.opacity = e.opacity;
        if (e.mover) c.glow = morvane_kit::since::halo(morvane_kit::since::AMBER);
        c.tip = morvane_kit::explain::tip(explained(e.winning, is_trump(e.card, trump)), e.mover);
        out.cards.push_back(c);
    }
    return out;
}

// Returns nothing rather than an empty string when neither applies, so the tip can tell that there
// is nothing to explain.
std::optional<QString> explained(bool winning, bool trump) {
    QStringList parts;
    if (winning) parts << text_of("cards.explain.winning");
    if (trump) parts << text_of("cards.explain.trump");
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QLatin1Char(' '));
}

// "none" gives a Trump without a suit, which is a valid answer; an empty optional means the text
// was not recognised. Callers must keep the two apart, as code_of() does with NONE and UNKNOWN.
std::optional<Trump> Trump::named(std::string_view text) {
    if (text == "none") return Trump{};
    for (Suit s : SUITS)
        if (json_name(s) == text) return Trump{s};
    return std::nullopt;
}

TrumpSign trump(Trump t, std::uint32_t label_colour, std::optional<Card> turned, float s) {
    TrumpSign out;
    out.caption = text_of(t.suit ? "cards.trump" : "cards.no_trump");
    if (t.suit) {
        const auto sign = symbol(*t.suit);
        out.glyph = QString::fromUtf8(sign.data(), static_cast<qsizetype>(sign.size()));
        out.glyph_colour = rgb(ink(*t.suit));
    } else {
        out.glyph = QStringLiteral("\u2205");
        out.glyph_colour = rgb(BLACK_INK);
    }
    out.label_colour = rgb(label_colour);
    // The tile's measures all follow from the half-size card: s = 100 gives c = 50, a side of 70,
    // a radius of 12.6 and a glyph of 49. The turned-up card uses the same c, so it is as tall as
    // the tile.
    const float c = 0.5f * s;
    out.side = HEIGHT * c;
    out.radius = 0.18f * out.side;
    out.glyph_size = 0.7f * out.side;
    if (turned) out.card = face(*turned, c);
    return out;
}

SeatLabel seat_label(std::size_t seat, const QString& name, const std::optional<QString>& extra, bool highlighted,
                     std::uint32_t colour) {
    SeatLabel out;
    out.dot = morvane_kit::seat::mark(seat, 12);
    out.text = extra ? name + QStringLiteral(" (") + *extra + QLatin1Char(')') : name;
    out.weight = highlighted ? 700 : 400;
    out.colour = highlighted ? rgb(AMBER) : rgb(colour);
    return out;
}

SeatLabel seat_label_stacked(std::size_t seat, const QString& name, const std::optional<QString>& extra,
                             bool highlighted, std::uint32_t colour) {
    // The extra text is held back here, or it would also appear in parentheses on the first line.
    SeatLabel out = seat_label(seat, name, std::nullopt, highlighted, colour);
    out.stacked = true;
    out.second = extra.value_or(QStringLiteral("\u00A0"));
    // Built from the plain colour even on a highlighted seat, so only the first line turns amber.
    out.second_colour = rgb(colour, 0.8);
    return out;
}

SeatLabel winner_label(std::size_t seat, const QString& name, std::uint32_t colour) {
    // Not highlighted, so the winner's name keeps the plain colour and weight and the badge alone
    // marks the win.
    SeatLabel out = seat_label(seat, name, std::nullopt, false, colour);
    out.won = true;
    out.shrinks = false;
    return out;
}

Badge won_badge() { return Badge{text_of("cards.won"), rgb(AMBER), rgb(BADGE_INK)}; }

QString cards_left(std::size_t n) {
    // The count first selects the key of the right plural form; only then is that text looked up
    // and the number filled in.
    const QString key = QString::fromStdString(morvane_kit::text::counted("cards.left", n));
    return filled(morvane_kit::ui::text(key), "count", QString::number(n));
}

QString dead_hand(const QString& name) {
    const QString term = morvane_kit::ui::term(QStringLiteral("cards.dead_hand.term"));
    // The player's name goes in last, so the step that fills the term doesn't run over text a
    // player chose.
    return filled(filled(text_of("cards.dead_hand"), "term", term), "name", name);
}

QString confirm() { return text_of("cards.confirm"); }

}  // namespace cards::trick
