// The drawing of the Spite and Malice table: the sizes for the room, the guide of what
// lights, every place with its highlight, and the piles, stocks and seat panels, as
// plain values for the view.

#include <algorithm>
#include <cmath>

#include "cards/faces.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/colours.h"
#include "protocols/zovivove/src/lib/rules.h"
#include "protocols/zovivove/src/lib/texts.h"
#include "protocols/zovivove/src/settings/settings.h"
#include "protocols/zovivove/src/view/table.h"

namespace zovivove::view {

namespace {

using Item = morvane_kit::ui::KeyedListModel::Item;

QString say(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

QString counting(std::string_view key, std::uint64_t count) { return QString::fromStdString(counted_now(key, count)); }

QString target_name(const Target& t) {
    return QStringLiteral("%1-%2").arg(t.kind == Target::Kind::Pile ? "pile" : "discard").arg(t.index);
}

// A card without a number for its joker goes out as -1. The field is an unsigned byte, so no real
// number can be mistaken for it.
QVariantMap card_row(const CardLook& c) {
    return {{"kind", int(c.kind)},
            {"card", int(c.card)},
            {"shown", c.shown ? int(*c.shown) : -1},
            {"design", int(c.design)},
            {"label", c.label},
            {"width", c.width},
            {"lit", int(c.lit)},
            {"opacity", c.opacity},
            {"laid", c.laid}};
}

// The place as the row's base, to which the callers add their card and captions. A missing place,
// as on another seat's piles, still gives the same keys with neutral values, so the view can read
// them on every row. Only "item" is left out then.
QVariantMap place_row(const std::optional<Place>& p) {
    if (!p) return {{"name", QString()}, {"look", 0}, {"movable", false}, {"clickable", false}, {"takes", false},
                    {"hasTarget", false}, {"tip", QString()}};
    QVariantMap row{{"name", p->name},         {"look", int(p->look)},
                    {"movable", p->movable},   {"clickable", p->clickable},
                    {"takes", p->takes},       {"hasTarget", p->target.has_value()},
                    {"tip", p->tip.value_or(QString())}};
    // The slot travels with the spot because a hand spot names just the card: with two equal cards
    // in hand, the slot alone tells which one was lifted.
    if (p->spot) row["item"] = QVariant::fromValue(Lifted{*p->spot, p->slot});
    return row;
}

// The accessible name of a card.
QString spoken(const CardLook& c) {
    // Slots and backs are spoken by their label, which may be empty. For a face only the card
    // itself is named, so a joker's current number is not part of it.
    if (c.kind != CardLook::Kind::Face) return c.label;
    return QString::fromStdString(card_name(c.card));
}

QVariantMap stock_row(const StockLook& s) {
    QVariantMap row = place_row(s.place);
    row["card"] = card_row(s.top);
    row["caption"] = s.caption;
    row["spoken"] = spoken(s.top) + QStringLiteral(" · ") + s.caption;
    return row;
}

// Works for both kinds of pile: an own one brings a Place, another seat's has none and gets the
// neutral keys, with its tip and name taken from the look itself.
QVariantMap discard_row(const DiscardLook& d) {
    QVariantMap row = place_row(d.place);
    row["id"] = d.name;
    QVariantList cards;
    for (std::size_t i = 0; i < d.cards.size(); ++i) {
        QVariantMap card = card_row(d.cards[i]);
        card["y"] = float(i) * d.step;
        cards.push_back(card);
    }
    row["cards"] = cards;
    row["count"] = int(d.cards.size());
    CardLook slot;
    slot.width = d.width;
    // An empty pile shows a bare slot of the pile's width, a filled one its last card's map, "y"
    // included. The empty test below also keeps size() - 1 from wrapping round at an unsigned
    // zero.
    row["card"] = d.cards.empty() ? card_row(slot) : cards.back().toMap();
    // The top card lies this far down the pile, on the table and under the pointer.
    row["cardY"] = d.cards.empty() ? 0.0 : double(d.cards.size() - 1) * d.step;
    row["height"] = d.height;
    row["width"] = d.width;
    // Another seat's tip lies in d.tip, as it has no Place. For an own pile d.tip is empty and the
    // value from place_row stays.
    row["tip"] = d.tip.value_or(row["tip"].toString());
    // Named by its number, then its top card: an empty pile still has a name.
    const QString number = QString::number(d.name.section('-', -1).toInt() % 4 + 1);
    // The remainder by four undoes the numbering of the other seats' piles: "their-discard-9"
    // gives 9 % 4 + 1 = 2, and the own "discard-2" gives 3.
    row["spoken"] = d.cards.empty() ? number : number + QStringLiteral(" · ") + spoken(d.cards.back());
    return row;
}

}  // namespace

// The smaller of the two fits, at most 120. A room of 1032 by 872 gives a = 80 and b = 100, so 80.
// In a narrow room the width gives way until the unit is 34: 332 by 872 gives a = 24 but a unit of
// 34, and the board is then wider than the room. The result never exceeds the height's fit b.
float unit_for(float width, float height) {
    const float a = (width - 32) / 12.5f, b = (height - 32) / 8.4f;
    return std::min(120.0f, std::max(std::min(a, b), std::min(b, 34.0f)));
}

// A factor of the unit, not a width: the caller multiplies it by the unit. Each panel is reckoned
// at 6.4 of its own cards. For width 1032 and unit 80, five others give 1000 / 2560 = 0.39, while
// three give 0.65, cut to 0.6. No others count as one, which avoids dividing by zero.
float seat_scale(float width, float unit, std::size_t others) {
    return std::min(0.6f, std::max(0.34f, (width - 32) / (float(std::max<std::size_t>(others, 1)) * 6.4f * unit)));
}

// The full step is 0.22 of a card's height; a longer pile shrinks it so that the last card still
// ends within the height. At 1.7 card heights four cards keep the full step, and five get 0.7 / 4
// = 0.175. Fewer than two cards return early, since n - 1 would be zero or wrap round.
float pile_step(std::size_t n, float w, float height) {
    if (n < 2) return 0;
    return std::min(0.22f * cards::HEIGHT * w, std::max(height - cards::HEIGHT * w, 0.0f) / float(n - 1));
}

// Searches only the places the viewer can use; the other seats' piles have none. The pointer leads
// into this board, so it must not be kept past the next render(), which replaces the board. Null
// when the name is unknown.
const Place* Board::find(const QString& name) const {
    const auto in = [&](const std::optional<Place>& p) { return p && p->name == name ? &*p : nullptr; };
    for (const auto& pile : piles)
        if (pile.place.name == name) return &pile.place;
    if (auto* p = in(stock.place)) return p;
    for (const auto& d : discards)
        if (auto* p = in(d.place)) return p;
    for (const auto& card : hand)
        if (card.place.name == name) return &card.place;
    return nullptr;
}

QColor ZovivoVeTable::felt_colour() const { return morvane_kit::color(board_.felt); }
QColor ZovivoVeTable::edge_colour() const { return morvane_kit::color(board_.edge); }

// The number is dropped for anything but a joker, so callers may pass it for any card. The design
// comes from board_, which render() must have set before the first call.
CardLook ZovivoVeTable::face_of(Card card, std::optional<std::uint8_t> shown, float w) const {
    CardLook c;
    c.kind = CardLook::Kind::Face;
    c.card = card;
    c.shown = card == JOKER ? shown : std::nullopt;
    c.width = w;
    c.design = board_.design;
    return c;
}

// Builds the place from the moves and the guide, so render() must have filled the guide first. A
// carried card goes before a picked one as the held card. While a replayed position is shown
// nothing is legal or movable.
Place ZovivoVeTable::place(QString name, std::optional<std::size_t> slot, std::optional<Spot> spot, Card card,
                           float width, std::optional<Target> to) const {
    Place p;
    p.name = std::move(name);
    p.slot = slot;
    p.spot = spot;
    p.target = to;
    p.card = card;
    p.width = width;
    const bool back = replayed_.has_value();
    const std::optional<Spot> held = carried_ ? carried_ : picked_;
    if (to && !back && held) {
        const auto list = targets(moves_, *held);
        p.legal = std::ranges::find(list, *to) != list.end();
    }
    p.movable = spot && !back && !targets(moves_, *spot).empty();
    p.clickable = p.legal || p.movable;
    // Each destination takes drops, legal or not; "legal" only decides the pointing hand here.
    p.takes = to.has_value() || p.movable;
    // Being a target is tested first, so an own discard pile that is both a destination and a
    // source shows as the target.
    if (to && guide_.lit(Key::into(*to), false) == Lit::Target) {
        p.look = Place::Look::Target;
    } else if (spot) {
        const Lit lit = guide_.lit(Key::from(*spot), true);
        // Equal hand cards share one spot and would all look picked. The slot limits it to the one
        // chosen; places outside the hand have no slot and need no such test.
        if (lit == Lit::Held && (!slot || picked_slot_ == slot)) p.look = Place::Look::Picked;
        else if (lit == Lit::Target) p.look = Place::Look::Target;
    }
    // Only building piles get their tip here. They belong to no seat, hence the empty seat in the
    // question.
    if (to && to->kind == Target::Kind::Pile)
        if (auto by = laid_by(std::nullopt, *to)) p.tip = morvane_kit::since::by_text(*by);
    return p;
}

// The pile's size carries the whole state: with five cards the top counts as 5 and the caption
// asks for 6. The bound of 255 keeps the size from wrapping in the byte.
PileLook ZovivoVeTable::render_pile(const View& view, std::size_t i, float w) const {
    PileLook out;
    const Pile& pile = view.building[i];
    const std::size_t n = pile.size();
    if (n == 0) {
        out.top.kind = CardLook::Kind::Slot;
        out.top.label = QStringLiteral("1");
        out.top.width = w;
        out.top.design = board_.design;
    } else {
        // A joker counts as its place in the pile, the first card being 1.
        out.top = face_of(pile.back(), std::uint8_t(std::min<std::size_t>(n, 255)), w);
        out.top.laid = laid_on(std::nullopt, Target::pile(i));
        // The leading 0 keeps these keys apart from the discard piles', which begin with 1. The
        // last number is the pile's size with this card, so it starts at 1, whereas the discards
        // use the index from 0.
        out.top.opacity = appear_.opacity({0, 0, i, n}, now_);
    }
    // No spot is given, so a building pile can be a destination but never a source. An empty pile
    // passes 0 because back() needs at least one card.
    out.place = place(QStringLiteral("pile-%1").arg(i), std::nullopt, std::nullopt, n ? pile.back() : 0, w,
                      Target::pile(i));
    out.caption = say("zovivove.next", {{"number", std::to_string(n + 1)}});
    return out;
}

// Only the viewer's own stock is lit and gets a Place, and that has no destination: cards leave
// the stock but are not laid on it. An empty stock has no spot either, so it cannot be movable.
StockLook ZovivoVeTable::render_stock(const View& view, std::uint64_t seat, float w, bool own) const {
    StockLook out;
    const auto top = view.stock_top(seat);
    if (top) {
        out.top = face_of(*top, std::nullopt, w);
        if (own) out.top.lit = guide_.lit(Key::from(Spot::stock()), true);
    } else {
        out.top.kind = CardLook::Kind::Slot;
        out.top.width = w;
        out.top.design = board_.design;
    }
    if (own)
        out.place = place(QStringLiteral("stock"), std::nullopt, top ? std::optional(Spot::stock()) : std::nullopt,
                          top.value_or(0), w, std::nullopt);
    out.caption = counting("zovivove.stock_left", view.stock(seat));
    return out;
}

// The same drawing serves the viewer's piles and the other seats'; "own" adds the highlight and
// the Place, while another seat's pile gets a tip instead.
std::array<DiscardLook, 4> ZovivoVeTable::render_discards(const View& view, std::uint64_t seat, float w, float height,
                                                          bool own) const {
    std::array<DiscardLook, 4> out;
    const Four& four = view.discards_of(seat);
    for (std::size_t i = 0; i < 4; ++i) {
        DiscardLook& d = out[i];
        const Pile& pile = four[i];
        const std::size_t n = pile.size();
        d.step = pile_step(n, w, height);
        d.width = w;
        d.height = height;
        const bool laid = laid_on(seat, Target::discard(i));
        if (own) {
            d.lit = guide_.lit(Key::into(Target::discard(i)), false);
            // A possible destination outranks a possible source. An empty pile has nothing to
            // lift, so it stays plain unless it is a target. Every card of the pile then takes
            // this one highlight.
            if (d.lit != Lit::Target) d.lit = n ? guide_.lit(Key::from(Spot::discard(i)), true) : Lit::Plain;
        }
        for (std::size_t k = 0; k < n; ++k) {
            CardLook c = face_of(pile[k], std::nullopt, w);
            c.lit = d.lit;
            c.opacity = appear_.opacity({1, seat, i, k}, now_);
            // Only the top card gets the frame, even though the question was asked for the pile as
            // a whole.
            c.laid = laid && k + 1 == n;
            d.cards.push_back(c);
        }
        if (own) {
            d.name = QStringLiteral("discard-%1").arg(i);
            d.place = place(d.name, std::nullopt, n ? std::optional(Spot::discard(i)) : std::nullopt, n ? pile.back() : 0,
                            w, Target::discard(i));
        } else {
            // Seat and pile are folded into one number so that names differ across the table: seat
            // 2's pile 1 becomes 2 * 4 + 1 = 9. discard_row reads the pile back from it.
            d.name = QStringLiteral("their-discard-%1").arg(seat * 4 + i);
            if (auto by = laid_by(seat, Target::discard(i))) d.tip = morvane_kit::since::by_text(*by);
        }
    }
    return out;
}

// The width w is that of one card, already scaled by render(). For a seat that has resigned, the
// detail says so in place of the count of its hand.
SeatLook ZovivoVeTable::render_seat(const View& view, std::uint64_t seat, float w, bool to_move) const {
    SeatLook out;
    out.seat = seat;
    const auto named = morvane_kit::seat::named(seat, name(seat));
    out.mark = named.mark;
    out.name = named.name;
    out.detail = view.resigned(seat) ? say("zovivove.detail_out") : counting("zovivove.in_hand", view.in_hand(seat));
    out.to_move = to_move;
    out.won = view.won(seat);
    out.width = w;
    out.stock = render_stock(view, seat, w, false);
    out.discards = render_discards(view, seat, w, 1.5f * cards::HEIGHT * w, false);
    return out;
}

// Rebuilds the whole frame from the current state. The order matters: time and guide first, then
// the design, then the places that read them, and last the swap into board_ and publish(). The
// time is read once so that all cards fade by the same clock.
void ZovivoVeTable::render() {
    now_ = clock_.now();
    if (!morvane_kit::settings::moving(context_)) appear_.clear();
    animating_ = appear_.left(now_) != morvane_kit::Duration::zero();
    Board b;
    const View* shown = shown_view();
    const bool back = replayed_.has_value();

    // What lights, from scratch.
    guide_ = {};
    guide_.shown = cards::hinted(context_);
    if (!back) {
        // Several moves can start from one spot, such as a card that fits more than one pile, so
        // each spot is entered only once.
        for (const Move& move : moves_)
            if (auto from = start(move))
                if (std::ranges::find(guide_.movable, Key::from(*from)) == guide_.movable.end())
                    guide_.movable.push_back(Key::from(*from));
        if (picked_) guide_.held = Key::from(*picked_);
        // The targets follow the carried card before the picked one, as place() does, so that
        // highlights and legal places agree. Only a picked card is marked as held.
        if (const auto held = carried_ ? carried_ : picked_)
            for (const Target& t : targets(moves_, *held)) guide_.targets.push_back(Key::into(t));
    }

    if (shown) {
        const View& v = *shown;
        const auto theme = settings::theme(context_);
        felt_ = theme.felt;
        b.shown = true;
        b.felt = theme.felt;
        b.edge = theme.edge;
        b.design = cards::chosen(context_);
        // Written into the outgoing board ahead of the swap, because face_of and the empty slots
        // read the design from board_ and not from b.
        board_.design = b.design;
        const float unit = unit_for(size_.first, size_.second);
        b.unit = unit;
        b.gap = 0.12f * unit;
        b.width = board_width(unit);
        const std::size_t n = v.seats();
        const auto own = v.own();
        std::vector<std::uint64_t> others;
        // The others follow in turn order from the viewer's left neighbour in the numbering: seat
        // 1 of four sees 2, 3, 0. Someone without a seat sees all of them, from 0.
        if (own)
            for (std::size_t k = 1; k < n; ++k) others.push_back((*own + k) % n);
        else
            for (std::size_t s = 0; s < n; ++s) others.push_back(s);
        b.seat_width = seat_scale(size_.first, unit, others.size()) * unit;
        for (const auto seat : others) b.seats.push_back(render_seat(v, seat, b.seat_width, seat == v.turn_seat));

        if (v.draw > 0) {
            b.draw.kind = CardLook::Kind::Back;
            b.draw_caption = say("zovivove.draw_pile", {{"count", std::to_string(v.draw)}});
        } else {
            b.draw.kind = CardLook::Kind::Slot;
            b.draw_caption = say("zovivove.draw_empty");
        }
        b.draw.width = unit;
        b.draw.design = b.design;
        for (std::size_t i = 0; i < 4; ++i) b.piles[i] = render_pile(v, i, unit);

        b.seated = own.has_value();
        if (own) {
            b.stock = render_stock(v, *own, unit, true);
            b.discards = render_discards(v, *own, unit, 1.7f * cards::HEIGHT * unit, true);
            b.hand_width = 5 * unit + 4 * b.gap;
            // Slots count positions in this sorted order, not in v.hand, so picked_slot_ has a
            // meaning only together with the current sorting.
            const auto order = sorted(v.hand, settings::jokers_first(context_));
            std::vector<std::pair<Card, int>> seen;
            for (std::size_t i = 0; i < order.size(); ++i) {
                const Card c = order[i];
                HandCard card;
                card.lifted = !back && picked_ == Spot::hand(c) && picked_slot_ == i;
                card.face = face_of(c, std::nullopt, unit);
                Lit lit = guide_.lit(Key::from(Spot::hand(c)), true);
                // The guide answers by card, so an equal twin of the picked card would also count
                // as held. It is shown as movable instead.
                if (lit == Lit::Held && picked_slot_ != i) lit = Lit::Movable;
                card.face.lit = lit;
                card.place = place(QStringLiteral("hand-%1").arg(i), i, Spot::hand(c), c, unit, std::nullopt);
                // Counts equal cards so that keys stay unique and do not depend on the position.
                // Three cards of value 7 become "card-7", "card-7#2" and "card-7#3": the first is
                // entered in seen with 1, and each later one raises that count.
                int count = 1;
                for (auto& [card_seen, k] : seen)
                    if (card_seen == c) count = ++k;
                if (count == 1) seen.push_back({c, 1});
                card.key = count == 1 ? QStringLiteral("card-%1").arg(c) : QStringLiteral("card-%1#%2").arg(c).arg(count);
                b.hand.push_back(std::move(card));
            }
        }
    }
    // publish() reads board_, so the new board has to be in place before it runs.
    board_ = std::move(b);
    publish();
}

QVariantMap ZovivoVeTable::draw_pile() const {
    return {{"card", card_row(board_.draw)}, {"caption", board_.draw_caption}};
}

QVariantMap ZovivoVeTable::stock() const { return stock_row(board_.stock); }

// Turns the finished board into keyed rows for the four lists. Each list is set on every call,
// also when empty, so that rows of an earlier frame do not linger.
void ZovivoVeTable::publish() {
    std::vector<Item> hand;
    for (const auto& card : board_.hand) {
        QVariantMap row = place_row(card.place);
        row["card"] = card_row(card.face);
        row["lifted"] = card.lifted;
        row["spoken"] = spoken(card.face);
        hand.push_back({card.key, row});
    }
    hand_.set(std::move(hand));
    std::vector<Item> piles;
    for (const auto& pile : board_.piles) {
        QVariantMap row = place_row(pile.place);
        row["card"] = card_row(pile.top);
        row["caption"] = pile.caption;
        row["spoken"] = spoken(pile.top) + QStringLiteral(" · ") + pile.caption;
        piles.push_back({pile.place.name, row});
    }
    // The board holds a fixed array of four piles even when nothing is shown, which would
    // otherwise come out as four blank rows with the same empty key.
    if (!board_.shown) piles.clear();
    piles_.set(std::move(piles));
    std::vector<Item> discards;
    // The same holds for the viewer's discard piles: without a seat the array has only default
    // entries, so none are listed.
    if (board_.seated)
        for (const auto& d : board_.discards) discards.push_back({d.name, discard_row(d)});
    discards_.set(std::move(discards));
    std::vector<Item> seats;
    for (const auto& seat : board_.seats) {
        QVariantList piles_of;
        // Another seat's discard piles go inside its own row as a plain list, unlike the viewer's,
        // which have a keyed list of their own.
        for (const auto& d : seat.discards) piles_of.push_back(discard_row(d));
        QVariantMap row{{"seat", int(seat.seat)},        {"mark", QVariant::fromValue(seat.mark)},
                        {"name", seat.name},             {"detail", seat.detail},
                        {"toMove", seat.to_move},        {"won", seat.won},
                        {"width", seat.width},           {"stock", stock_row(seat.stock)},
                        {"discards", piles_of}};
        seats.push_back({QStringLiteral("seat-%1").arg(seat.seat), row});
    }
    seats_.set(std::move(seats));
}

}  // namespace zovivove::view
