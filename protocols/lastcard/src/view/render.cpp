// The drawing of the Last Card table: the card width for the room, the seat row, the
// piles, the missed strip and the hand, as plain values for the view, and the input
// the board hands back.

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/ui/board_theme.h"
#include "protocols/lastcard/src/lib/texts.h"
#include "protocols/lastcard/src/settings/settings.h"
#include "protocols/lastcard/src/view/table.h"

namespace lastcard::view {

namespace {

// The order of the quarters handed to the view in pile_map(), the same order RingItem::paint uses.
constexpr Colour COLOURS[] = {Colour::orange, Colour::teal, Colour::plum, Colour::lime};

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

morvane_kit::TooltipLook explained(const std::string& text) {
    // A text that yields no tip becomes a default look, so callers can store the result without a
    // check.
    return morvane_kit::explain::tip(q(text), std::nullopt).value_or(morvane_kit::TooltipLook{});
}

bool holds(const Ids& ids, std::uint32_t id) { return std::ranges::find(ids, id) != ids.end(); }

bool is_out(const View& v, std::uint64_t seat) { return seat < v.out.size() && v.out[seat]; }

std::optional<std::uint64_t> seat_of(const View& v) {
    // A missing or negative seat means an onlooker. The sign is tested before the cast, because -1
    // would turn into a huge seat number.
    if (!v.seat || *v.seat < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*v.seat);
}

std::optional<std::string> explanation(Kind kind) {
    switch (kind) {
    case Kind::number: return std::nullopt;
    case Kind::skip: return text_now("last_card.explain.skip");
    case Kind::reverse: return text_now("last_card.explain.reverse");
    case Kind::draw_two: return text_now("last_card.explain.draw_two");
    case Kind::wild: return text_now("last_card.explain.wild");
    case Kind::wild_four: return text_now("last_card.explain.wild_four");
    }
    // Reached only for a value outside the listed kinds. As the switch has no default label, a
    // compiler that checks enum switches can point out a kind added later.
    return std::nullopt;
}

// An absent tip becomes an invalid QVariant, which QML sees as undefined.
QVariant tip_of(const std::optional<morvane_kit::TooltipLook>& tip) {
    return tip ? QVariant::fromValue(*tip) : QVariant();
}

QVariantList shadow_list(const std::vector<morvane_kit::Shadow>& list) {
    QVariantList out;
    for (const auto& shadow : list) out.push_back(QVariant::fromValue(shadow));
    return out;
}

QVariantMap placed_map(const Placed& placed) {
    return {{"picture", QVariant::fromValue(placed.picture)}, {"x", placed.x}, {"y", placed.y}};
}

QVariantMap carried_map(const CarriedLook& look) {
    QVariantList cards;
    for (const auto& card : look.cards) cards.push_back(placed_map(card));
    return {{"width", look.width}, {"height", look.height}, {"cards", cards}};
}

}  // namespace

// The result is without the padding; render() adds PADDING back to get the width of the panel.
float usable(float width) { return std::clamp(width - PADDING, 0.0f, WIDEST); }

// The tighter of width and height decides. With 880 usable and a height of 559 both give 80: 880 /
// 11 and (559 - 127) / 5.4. In a very low room the second quotient turns negative, and the clamp
// lifts it to SMALLEST.
float card_width(float width, float height) {
    return std::clamp(std::min(usable(width) / 11.0f, (height - 127.0f) / 5.4f), SMALLEST, LARGEST);
}

// The distance between the left edges of neighbouring cards. With cards of 80 in 880, ten cards
// would spread by 88.9 and are held to 86.4, which leaves a small gap; thirty overlap at 27.6.
// Sixty would need 13.6 but get the floor of 17.6, so a hand that large runs wider than the room.
float hand_step(std::size_t cards, float usable, float card) {
    // Also keeps the division below from a zero divisor with one card, and from a wrapped unsigned
    // count with none.
    if (cards < 2) return 0;
    const float spread = (usable - card) / static_cast<float>(cards - 1);
    return std::min(std::max(spread, 0.22f * card), 1.08f * card);
}

CarriedLook carried_look(const std::vector<Card>& cards, float w, const design::Palette& palette) {
    CarriedLook out;
    const float step = 0.28f * w;
    // Three cards of width 100 step by 28 and take 156. The empty case is split off because size()
    // - 1 would wrap round.
    out.width = cards.empty() ? 0 : w + step * static_cast<float>(cards.size() - 1);
    out.height = 1.5f * w;
    for (std::size_t i = 0; i < cards.size(); ++i)
        out.cards.push_back({Picture{cards[i], palette, w}, step * static_cast<float>(i), 0});
    return out;
}

// The fan of backs and the labels of one seat, measured from the table's card width c. With c =
// 100 a back is 42 wide and the step 12.6, so ten backs take 155.4.
SeatLook LastCardTable::seat_look(const View& v, std::uint64_t seat, float c) const {
    SeatLook out;
    out.seat = seat;
    // A seat beyond the list of hands counts as holding nothing.
    out.count = seat < v.hands.size() ? v.hands[seat] : 0;
    out.back = 0.42f * c;
    out.step = 0.3f * out.back;
    // Only the drawing stops at ten backs; count keeps the real number of cards.
    out.backs = std::min<std::size_t>(out.count, 10);
    out.fan_width = out.backs == 0 ? out.back : out.back + out.step * static_cast<float>(out.backs - 1);
    out.fan_height = 1.5f * out.back;
    out.picture = Picture{std::nullopt, palette_, out.back};
    const auto named = morvane_kit::seat::named(seat, name(seat));
    out.mark = named.mark;
    out.name = named.name;
    // The first match decides: a winner who is also marked out shows the win, and a seat that is
    // out never shows the one-card badge.
    if (std::ranges::find(v.winner_seats, seat) != v.winner_seats.end()) out.badge = q(text_now("last_card.detail_won"));
    else if (is_out(v, seat)) out.badge = q(text_now("last_card.detail_out"));
    else if (out.count == 1) out.badge = q(text_now("last_card.detail_one"));
    // Once there are winners no seat is marked as to play, whatever turn_seat still says.
    out.to_play = seat == v.turn_seat && v.winner_seats.empty();
    out.opacity = is_out(v, seat) ? 0.55f : 1.0f;
    return out;
}

// Lays the round out as a line: an arrow before each seat and one more at the end. For seat 1 of
// four that is you, 2, 3, 0, you, with arrows between; the player's tag stands at both ends so
// that the line reads as a circle.
std::vector<RowEntry> LastCardTable::seat_row(const View& v, float c) const {
    std::vector<RowEntry> out;
    const auto own = seat_of(v);
    // An onlooker, or a player who is out, gets no tag at either end, but the arrows stay.
    const bool tagged = own && !is_out(v, *own);
    // Reads *own without a check, so it may be called only when tagged is true.
    const auto tag = [&](const char* id) {
        RowEntry e;
        e.kind = RowEntry::Kind::You;
        e.id = QString::fromLatin1(id);
        const auto named = morvane_kit::seat::named(*own, text_now("last_card.you"));
        e.text = named.name;
        e.mark = named.mark;
        e.to_play = *own == v.turn_seat && v.winner_seats.empty();
        return e;
    };
    // Reversed play changes only the arrows and their tip; the seats keep their places in the row.
    // A direction of 0 counts as forward.
    const bool forward = v.direction >= 0;
    const auto arrow = [&](QString id) {
        RowEntry e;
        e.kind = RowEntry::Kind::Arrow;
        e.id = std::move(id);
        e.text = forward ? QStringLiteral("→") : QStringLiteral("←");
        e.tip = explained(text_now(forward ? "last_card.order_forward" : "last_card.order_reversed"));
        return e;
    };
    if (tagged) out.push_back(tag("you-first"));
    int place = 0;
    for (const auto seat : around(v.hands.size(), own)) {
        // Arrow ids count places, not seats: order-0, order-1 and so on, while the closing arrow
        // is plain "order".
        out.push_back(arrow(QStringLiteral("order-%1").arg(place++)));
        RowEntry e;
        e.kind = RowEntry::Kind::Seat;
        e.id = QStringLiteral("seat-%1").arg(seat);
        e.seat = seat_look(v, seat, c);
        out.push_back(std::move(e));
    }
    out.push_back(arrow(QStringLiteral("order")));
    if (tagged) out.push_back(tag("you-last"));
    return out;
}

// Collects what the middle of the table shows. Offers (draw, swatches, finish) and the missed
// strip are left out during a replay, because moves_ and missed_ still belong to the live game
// then.
Piles LastCardTable::piles(const View& v, float c) const {
    Piles out;
    out.draw_offered = !replayed_ && listed(Move::draw(), moves_);
    // With an empty draw pile the back stays unset, and pile_map() passes that on as drawBack =
    // false.
    if (v.draw_pile > 0) out.draw_back = Picture{std::nullopt, palette_, c};
    out.draw_caption = q(counting("last_card.draw_pile", v.draw_pile));
    if (const auto colour = v.in_play()) {
        out.badge_fill = design::fill(*colour);
        out.badge_text = q(design::mark(*colour)) + QLatin1Char(' ') + q(colour_name(*colour));
        out.ring_fill = design::fill(*colour);
    } else {
        // ring_fill stays unset here, which reaches the view as ringFilled = false.
        out.badge_text = q(text_now("last_card.any_colour"));
    }
    if (v.owed > 0 && v.winner_seats.empty()) {
        out.owed_pill = QStringLiteral("+%1").arg(v.owed);
        // The debt is laid on the seat to play, which is why it is hidden once the hand or game
        // has winners.
        out.owed_text = q(counting("last_card.owed_by", v.owed, name(v.turn_seat)));
    }
    // Swatches appear only while a single wild card is lifted, and only for colours whose play is
    // in the move list.
    if (const auto wild = lifted_card(); wild && wild->wild() && !replayed_) {
        for (const auto colour : named(*wild)) {
            Swatch s;
            s.colour = colour;
            // The name is the wire form of the colour, while the tip below uses the display name.
            s.name = q(json::wire_name(colour));
            s.fill = design::fill(colour);
            s.symbol = q(design::mark(colour));
            s.size = 0.42f * c;
            s.tip = explained(text_now("last_card.play_named", {{"colour", colour_name(colour)}}));
            out.swatches.push_back(std::move(s));
        }
    }
    // Room for four swatches and 24 of spacing, 192 when c = 100. It does not depend on how many
    // swatches there are, so lifting a wild card does not shift the piles.
    out.middle_width = 24 + 4 * (0.42f * c);
    const float top = 1.2f * c;
    out.top = Picture{v.top, palette_, top};
    if (const auto text = explanation(v.top.kind)) out.top_tip = explained(*text);
    // The top card carries the mark of the seat that played it only if the last event was a play
    // and at least three seats exist.
    if (v.last && v.last->kind == "play" && v.hands.size() >= 3)
        out.top_mark = morvane_kit::seat::mark(v.last->seat, std::max(0.3f * c, 12.0f));
    // With c = 100 the top card is 120 wide, the pad 24 and the radius 14.4 + 24 = 38.4. The floor
    // of 8 takes over when the top card is narrower than 40.
    out.ring_pad = std::max(0.2f * top, 8.0f);
    out.ring_radius = 0.12f * top + out.ring_pad;
    out.finish_offered = !replayed_ && finishing(moves_).has_value();
    if (out.finish_offered) out.glow = morvane_kit::since::halo(morvane_kit::since::AMBER);
    out.discard_caption = q(counting("last_card.discard_pile", v.discard_pile));
    if (!replayed_) {
        // The top card is already drawn on the pile, so it is taken out of the strip by its id.
        const auto entries = beneath(missed_, v.top.id);
        // With c = 100 a missed card is 85 wide and the step 35.7.
        const float m = 0.85f * c, s = 0.42f * m;
        const bool marked = v.hands.size() >= 3;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            MissedLook look;
            // The y centres the card in a strip 1.8 c high: for c = 100, (180 - 127.5) / 2 =
            // 26.25.
            look.placed = {Picture{entries[i].first, palette_, m}, s * static_cast<float>(i), (1.8f * c - 1.5f * m) / 2};
            if (marked) {
                look.mark_size = std::max(0.3f * m, 12.0f);
                look.mark = morvane_kit::seat::mark(entries[i].second, look.mark_size);
            }
            look.tip = morvane_kit::TooltipLook{morvane_kit::since::by_text(q(name(entries[i].second))), 0, false};
            out.missed.push_back(std::move(look));
        }
        // With no entries the sizes keep their defaults, and the count minus one below cannot
        // wrap. Three cards at c = 100 take 85 + 2 * 35.7 = 156.4.
        if (!entries.empty()) {
            out.missed_width = m + s * static_cast<float>(entries.size() - 1);
            out.missed_height = 1.8f * c;
        }
    }
    return out;
}

// Positions and states for the cards in hand. The order comes from the player's sorting setting,
// and x follows that sorted order, not the order in the view.
HandLook LastCardTable::hand_look(const View& v, float w, float c) const {
    HandLook out;
    const auto hand = sorted(v.hand, settings::by_number(context_));
    const Ids open = open_cards();
    // Cards are dimmed only if at least one is open. With none open, as in a replay, the whole
    // hand stays at full strength.
    const bool dimming = !open.empty();
    const std::size_t n = hand.size();
    out.caption = q(counting("last_card.your_hand", n));
    out.step = hand_step(n, w, c);
    // An empty hand still takes the width of one card.
    out.width = n == 0 ? c : c + out.step * static_cast<float>(n - 1);
    out.height = 1.75f * c;
    const auto own = seat_of(v);
    // Fades the hand as a whole when others have won and the player is not among them.
    if (!v.winner_seats.empty() && own && std::ranges::find(v.winner_seats, *own) == v.winner_seats.end() && n > 0)
        out.opacity = 0.55f;
    for (std::size_t i = 0; i < n; ++i) {
        const Card& k = hand[i];
        HandCard card;
        card.card = k;
        card.lifted = holds(lifted_, k.id);
        // A lifted card sits at the top edge and the others a quarter of a card width lower. For c
        // = 80 that is 20 above a card 120 high, which fills the height of 140.
        card.placed = {Picture{k, palette_, c}, out.step * static_cast<float>(i), card.lifted ? 0.0f : 0.25f * c};
        card.open = holds(open, k.id);
        card.draggable = card.open && !replayed_;
        // A lifted card need not be open, yet it must still take the pointer so that a click can
        // put it down again.
        card.pointing = card.open || card.lifted;
        card.ringed = card.lifted;
        if (!card.open && !card.lifted && dimming) card.opacity = 0.55f;
        if (card.draggable) {
            std::vector<Card> set;
            // dropped() works out the same set with dragged(), so the look under the pointer shows
            // the cards the drop is judged by. Ids no longer in the hand are skipped.
            for (const auto id : dragged(lifted_, k.id, moves_)) {
                const auto found = std::ranges::find(v.hand, id, &Card::id);
                if (found != v.hand.end()) set.push_back(*found);
            }
            card.carried = carried_look(set, c, palette_);
        }
        card.spoken = q(card_name(k));
        out.cards.push_back(std::move(card));
    }
    return out;
}

// Builds a fresh board from the replayed or live view and swaps it in whole, then rebuilds the
// list of hand cards from it. With no view the board stays at its defaults and the list becomes
// empty, so nothing of an earlier table remains.
void LastCardTable::render() {
    Board b;
    const View* shown = shown_view();
    if (shown) {
        const View v = *shown;
        // Must come before the row, piles and hand are built, since their pictures read palette_.
        palette_ = settings::palette(context_);
        b.palette = palette_;
        const auto& theme = morvane_kit::ui::table_row(context_);
        b.shown = true;
        b.surface = theme[0];
        b.edge = theme[5];
        b.usable = usable(size_.first);
        b.card = card_width(size_.first, size_.second);
        b.panel = b.usable + PADDING;
        b.row = seat_row(v, b.card);
        b.piles = piles(v, b.card);
        // Onlookers and players who are out get no hand, so board_.hand stays empty and hand_map()
        // falls back to zero sizes.
        if (const auto own = seat_of(v); own && !is_out(v, *own)) b.hand = hand_look(v, b.usable, b.card);
    }
    board_ = std::move(b);

    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    if (board_.hand) {
        for (const auto& card : board_.hand->cards) {
            QVariantMap row = placed_map(card.placed);
            row["id"] = static_cast<int>(card.card.id);
            row["card"] = QVariant::fromValue(card.card);
            row["open"] = card.open;
            row["draggable"] = card.draggable;
            row["lifted"] = card.lifted;
            row["pointing"] = card.pointing;
            row["ringed"] = card.ringed;
            row["opacity"] = card.opacity;
            row["carried"] = carried_map(card.carried);
            row["spoken"] = card.spoken;
            // The key holds the card's id, not its index, so a card keeps its key when sorting or
            // a play moves it.
            items.push_back({QStringLiteral("hand-%1").arg(card.card.id), row});
        }
    }
    // Called even with no items, so that cards from an earlier hand are cleared.
    hand_cards_.set(std::move(items));
}

QColor LastCardTable::surface() const { return morvane_kit::color(board_.surface); }
QColor LastCardTable::edge() const { return morvane_kit::color(board_.edge); }

QVariantList LastCardTable::row_list() const {
    QVariantList out;
    for (const auto& e : board_.row) {
        QVariantMap row;
        row["kind"] = static_cast<int>(e.kind);
        row["id"] = e.id;
        row["text"] = e.text;
        row["tip"] = tip_of(e.tip);
        row["mark"] = QVariant::fromValue(e.mark);
        row["toPlay"] = e.to_play;
        // Seat entries carry their own mark and turn flag, which replace the entry's values set
        // just above.
        if (e.seat) {
            const SeatLook& s = *e.seat;
            QVariantList backs;
            // Each item is the x of one back: with a step of 12.6 they are 0, 12.6, 25.2 and so
            // on.
            for (std::size_t i = 0; i < s.backs; ++i) backs.push_back(s.step * static_cast<float>(i));
            row["seat"] = static_cast<int>(s.seat);
            row["count"] = static_cast<int>(s.count);
            row["backs"] = backs;
            row["picture"] = QVariant::fromValue(s.picture);
            row["fanWidth"] = s.fan_width;
            row["fanHeight"] = s.fan_height;
            row["mark"] = QVariant::fromValue(s.mark);
            row["name"] = s.name;
            row["badge"] = s.badge.value_or(QString());
            row["toPlay"] = s.to_play;
            row["opacity"] = s.opacity;
        }
        out.push_back(row);
    }
    return out;
}

// Optional parts are split into a flag and a value with a default, such as owed and owedPill. The
// view should ask the flag first, because the default by itself does not say that the part is
// absent.
QVariantMap LastCardTable::pile_map() const {
    const Piles& p = board_.piles;
    QVariantList swatches;
    for (const auto& s : p.swatches)
        swatches.push_back(QVariantMap{{"name", s.name},
                                       {"fill", morvane_kit::color(s.fill)},
                                       {"symbol", s.symbol},
                                       {"size", s.size},
                                       {"tip", QVariant::fromValue(s.tip)}});
    QVariantList missed;
    for (const auto& m : p.missed) {
        QVariantMap row = placed_map(m.placed);
        row["marked"] = m.mark.has_value();
        row["mark"] = QVariant::fromValue(m.mark.value_or(morvane_kit::MarkLook{}));
        row["markSize"] = m.mark_size;
        row["tip"] = QVariant::fromValue(m.tip);
        missed.push_back(row);
    }
    QVariantList quarters;
    for (const auto colour : COLOURS) quarters.push_back(morvane_kit::color(design::fill(colour)));
    return {{"drawOffered", p.draw_offered},
            {"drawBack", p.draw_back.has_value()},
            {"drawPicture", QVariant::fromValue(p.draw_back.value_or(Picture{}))},
            {"drawCaption", p.draw_caption},
            {"drawLabel", q(text_now("last_card.draw"))},
            {"discardLabel", discard_label()},
            {"badgeFill", morvane_kit::color(p.badge_fill)},
            {"badgeText", p.badge_text},
            {"owed", p.owed_pill.has_value()},
            {"owedPill", p.owed_pill.value_or(QString())},
            {"owedText", p.owed_text},
            {"swatches", swatches},
            {"middleWidth", p.middle_width},
            {"top", QVariant::fromValue(p.top)},
            {"topName", p.top.card ? q(card_name(*p.top.card)) : QString()},
            {"topTip", tip_of(p.top_tip)},
            {"topMarked", p.top_mark.has_value()},
            {"topMark", QVariant::fromValue(p.top_mark.value_or(morvane_kit::MarkLook{}))},
            {"ringPad", p.ring_pad},
            {"ringRadius", p.ring_radius},
            {"ringFilled", p.ring_fill.has_value()},
            {"ringFill", morvane_kit::color(p.ring_fill.value_or(0))},
            {"quarters", quarters},
            {"finishOffered", p.finish_offered},
            {"glow", shadow_list(p.glow)},
            {"dropGlow", shadow_list(morvane_kit::since::halo(morvane_kit::since::AMBER))},
            {"discardCaption", p.discard_caption},
            {"missed", missed},
            {"missedWidth", p.missed_width},
            {"missedHeight", p.missed_height}};
}

// Names what a click on the discard pile would do now, using the same finishing() move as
// clickDiscard(). Otherwise it falls back to the caption stored by the last render().
QString LastCardTable::discard_label() const {
    const auto move = replayed_ ? std::nullopt : finishing(moves_);
    if (move && *move == Move::keep()) return q(text_now("last_card.keep"));
    if (move) return q(text_now("last_card.pass"));
    return board_.piles.discard_caption;
}

QVariantMap LastCardTable::hand_map() const {
    if (!board_.hand) return {{"caption", QString()}, {"width", 0}, {"height", 0}, {"opacity", 1}};
    const HandLook& h = *board_.hand;
    return {{"caption", h.caption}, {"width", h.width}, {"height", h.height}, {"opacity", h.opacity}};
}

void LastCardTable::clickCard(int id, int count) {
    // A negative id is ignored, because the cast would turn it into a large card id.
    if (id >= 0) lift(static_cast<std::uint32_t>(id), count);
    notify();
}

void LastCardTable::clickDraw() {
    // chosen() returns a move only if it is listed, so a click on the pile out of turn sends
    // nothing.
    if (auto move = chosen("draw")) send(*move);
    notify();
}

void LastCardTable::clickDiscard() {
    if (!replayed_)
        if (auto move = finishing(moves_)) send(*move);
    notify();
}

void LastCardTable::nameColour(const QString& colour) {
    // A colour gives a move only while a single wild card is lifted and its play in that colour is
    // listed.
    if (auto move = chosen(colour.toStdString())) send(*move);
    notify();
}

}  // namespace lastcard::view
