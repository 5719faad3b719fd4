// The drawing of the Sjuan table: the card width for the room, the other seats, the
// board's four suit columns and the viewer's hand, as plain values for the view.

#include <algorithm>

#include "cards/hand.h"
#include "cards/trick.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/marks/since.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/sjuan/src/lib/texts.h"
#include "protocols/sjuan/src/settings/settings.h"
#include "protocols/sjuan/src/view/table.h"

namespace sjuan::view {

namespace {

constexpr std::uint32_t INK = 0xF4F1EA;

QVariant tip_of(const std::optional<morvane_kit::TooltipLook>& tip) {
    // An absent tip becomes an invalid QVariant, so the view can tell it from a tip with empty
    // fields.
    return tip ? QVariant::fromValue(*tip) : QVariant();
}

QVariantList shadow_list(const std::vector<morvane_kit::Shadow>& list) {
    QVariantList out;
    for (const auto& shadow : list) out.push_back(QVariant::fromValue(shadow));
    return out;
}

QString card_key(const Card& card) {
    // The key is built from suit and rank, not from the position in the hand, so a card keeps its
    // key when sorting moves it. Suit index 2 and rank 7 give "card-2-7".
    return QStringLiteral("card-%1-%2").arg(static_cast<int>(cards::index(card.suit))).arg(card.rank);
}

}  // namespace

PlaceLook SjuanTable::place(const View& record, const std::optional<Pile>& pile, PlaceLook empty, cards::Design back,
                            float w) const {
    // With no card present the caller's look is returned as it is, which lets column() choose
    // between a blank and a slot.
    if (!pile) return empty;
    const Card top = pile->top.card;
    PlaceLook out;
    out.kind = PlaceLook::Kind::Pile;
    out.card = top;
    out.direction = empty.direction;
    const bool gone = pile->top.spot == Spot::Gone;
    // A closed pile shows a back in place of its end card, and for that reason it gets no fading,
    // mark or glow below.
    if (pile->closed) {
        out.picture = cards::back(back, w);
    } else {
        out.picture = cards::face(top, w);
        // The mark of the last move needs a play of exactly this top card. A card that is gone is
        // dimmed instead and is never marked.
        if (gone) out.opacity = 0.4f;
        else out.last = record.last && record.last->kind == "play" && record.last->card == top;
    }
    // A face-up card that is gone keeps its 0.4; letting appear_ set the opacity here would undo
    // the dimming.
    if (!(gone && !pile->closed)) out.opacity = appear_.opacity(top, now_);
    if (since_.find(top) && !replayed_ && !pile->closed) out.glow = morvane_kit::since::halo(morvane_kit::since::AMBER);
    // The edges stand for the cards under the top, three at most: 1 card gives 0, 3 give 2, 6 give
    // 3. The count is unsigned, so zero is handled apart to keep the subtraction from wrapping
    // round.
    out.edges = pile->count == 0 ? 0 : std::min<std::size_t>(pile->count - 1, 3);
    if (out.last) {
        // The mark is 0.24 of the card's width but at least 12: a width of 40 would give 9.6 and
        // gets 12, a width of 100 gets 24. record.last can be read here because out.last is set
        // only when it holds a value.
        out.mark_size = std::max(0.24f * w, 12.0f);
        out.mark = morvane_kit::seat::mark(record.last->seat, out.mark_size);
        out.tip = morvane_kit::explain::tip(morvane_kit::explain::said(QString::fromStdString(text_now("sjuan.explain.last")),
                                                                       std::nullopt),
                                            std::nullopt);
    }
    out.id = QStringLiteral("pile-%1-%2").arg(QString::fromLatin1(cards::text_name(top.suit).data())).arg(top.rank);
    return out;
}

ColumnLook SjuanTable::column(const View& record, Suit suit, cards::Design back, float w) const {
    const Piles piles = record.piles(suit);
    PlaceLook blank;
    blank.direction = -1;
    PlaceLook slot;
    slot.kind = PlaceLook::Kind::Slot;
    slot.picture = cards::slot(QString::fromUtf8(cards::symbol(suit).data(), cards::symbol(suit).size()), w);
    ColumnLook out;
    out.suit = suit;
    // The places follow the order of Piles. The suit's slot is drawn for an absent seven alone;
    // the other two places stay blank until a card is there.
    out.places = {place(record, piles[0], blank, back, w), place(record, piles[1], slot, back, w),
                  place(record, piles[2], blank, back, w)};
    return out;
}

void SjuanTable::render() {
    // The time is taken once, so all the cards of a frame are faded for the same instant.
    now_ = clock_.now();
    // This comes before animating_ is worked out, so that switching movement off also ends a fade
    // already under way.
    if (!morvane_kit::settings::moving(context_)) appear_.clear();
    animating_ = appear_.left(now_) != morvane_kit::Duration::zero();
    Board b;
    const View* shown = shown_view();
    // Without a view the board keeps its defaults: shown stays false, and the key list at the end
    // is set to empty.
    if (shown) {
        const View& r = *shown;
        const auto theme = settings::theme(context_);
        const cards::Design back = cards::chosen(context_);
        const bool hints = cards::hinted(context_);
        b.shown = true;
        b.surface = theme.surface;
        b.edge = theme.edge;
        const auto own = r.own();
        const bool over = !r.winner_seats.empty();
        // True when the game is over and the viewer lost with cards in hand. It reserves height
        // for the caption, which can make the cards narrower, and later dims the hand and stops
        // dragging.
        const bool left_over = over && !r.won(own.value_or(0)) && !r.hand.empty();
        b.width = content_width(size_.first);
        b.card = card_width(size_.first, size_.second, left_over ? CAPTION_LINE : 0);
        const float w = b.card;
        // Nobody is to play in a look-back or once there are winners, although turn_seat still
        // holds a seat then.
        const auto to_play = [&](std::uint64_t seat) { return !replayed_ && !over && seat == r.turn_seat; };

        for (const auto seat : others(r)) {
            OtherLook other;
            other.seat = seat;
            other.note = gift_note(r, seat);
            // A note about a gift comes before the note about having resigned, because the label
            // takes one note.
            if (!other.note && r.resigned(seat)) other.note = QString::fromStdString(text_now("sjuan.detail_out"));
            other.to_play = to_play(seat);
            other.label = label(r, seat, other.note, other.to_play);
            other.count = seat < r.hands.size() ? r.hands[seat] : 0;
            other.hidden = cards::trick::hidden(other.count, back, false, w);
            b.others.push_back(std::move(other));
        }
        for (std::size_t i = 0; i < cards::SUITS.size(); ++i) b.columns[i] = column(r, cards::SUITS[i], back, w);

        b.hand_drawn = own && !r.resigned(*own);
        if (b.hand_drawn) {
            b.own_note = gift_note(r, *own);
            b.own = label(r, *own, b.own_note, to_play(*own));
            const auto arranged = cards::hand::held(r.hand, settings::HAND, std::nullopt, context_);
            const bool playing = !replayed_ && !moves_.empty();
            // all_of is true for an empty list as well, but then playing is false already.
            const bool only_resign =
                std::ranges::all_of(moves_, [](const Move& m) { return m == Move::resign(); });
            // With hints off any card may be tried while a move other than resigning is open.
            b.marks = cards::trick::held(arranged, lifted_, playing, hints || only_resign, [this](const Card& c) {
                return has(Move::play(c)) || has(Move::give(c));
            });
            // The marks are dimmed before hand_marked reads them, so the drawn hand and
            // board_.marks agree.
            if (left_over)
                for (auto& entry : b.marks) entry.second = cards::trick::Lit::Dimmed;
            std::optional<Card> marked;
            // The card received is taken from the live view, not from the one shown, and so is not
            // marked during a look-back.
            if (!replayed_ && view_ && view_->given) marked = view_->given->card;
            b.hand = cards::trick::hand_marked(b.marks, std::nullopt, theme.surface, w, b.width, marked);
            if (left_over)
                for (auto& card : b.hand.cards) card.draggable = false;
            if (left_over) b.left = cards::trick::cards_left(r.hand.size());
        }
    }
    // The new board must be in place before the loop below, which reads the hand from board_.
    board_ = std::move(b);

    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    items.reserve(board_.hand.cards.size());
    for (std::size_t i = 0; i < board_.hand.cards.size(); ++i) {
        const auto& card = board_.hand.cards[i];
        QVariantMap row;
        row["card"] = QVariant::fromValue(card);
        row["item"] = QVariant::fromValue(card.card);
        // The index is the card's place in board_.hand.cards, the same list in which clickAt looks
        // a card up.
        row["index"] = static_cast<int>(i);
        items.push_back({card_key(card.card), row});
    }
    hand_cards_.set(std::move(items));
}

QVariantList SjuanTable::others_list() const {
    QVariantList out;
    for (const auto& other : board_.others) {
        QVariantMap row;
        row["seat"] = static_cast<int>(other.seat);
        // The note and whose turn it is were already passed into the label by render, so they get
        // no entries of their own.
        row["label"] = QVariant::fromValue(other.label);
        row["hidden"] = QVariant::fromValue(other.hidden);
        out.push_back(row);
    }
    return out;
}

QVariantList SjuanTable::column_list() const {
    QVariantList out;
    for (const auto& column : board_.columns) {
        QVariantList places;
        for (const auto& place : column.places) {
            QVariantMap row;
            row["kind"] = static_cast<int>(place.kind);
            row["picture"] = QVariant::fromValue(place.picture);
            row["opacity"] = place.opacity;
            row["last"] = place.last;
            row["glow"] = shadow_list(place.glow);
            row["edges"] = static_cast<int>(place.edges);
            row["direction"] = place.direction;
            row["marked"] = place.mark.has_value();
            // An absent mark is passed as a default MarkLook, so "marked" has to be asked before
            // "mark" is used.
            row["mark"] = QVariant::fromValue(place.mark.value_or(morvane_kit::MarkLook{}));
            row["markSize"] = place.mark_size;
            row["tip"] = tip_of(place.tip);
            row["id"] = place.id;
            places.push_back(row);
        }
        QVariantMap row;
        row["suit"] = QString::fromLatin1(cards::text_name(column.suit).data());
        row["places"] = places;
        out.push_back(row);
    }
    return out;
}

}  // namespace sjuan::view
