/*
 * Builds the Board, one frame of plain values, from the current view and hands it to QML as maps
 * and keyed models. render() first finds the card width that fits the window, then derives every
 * other size from it and fills in the seats, the pile, the last pile and the hand. The helpers for
 * cells and the pile also read the table's own state, such as lifted cards, the selection and the
 * legal moves, to decide how a card is lit and what can be clicked. The colour, map and list
 * getters at the end only read the finished board_, so they show the state as of the last
 * render().
 */
#include <algorithm>

#include "cards/faces.h"
#include "cards/hand.h"
#include "cards/trick.h"
#include "cards/trick_table.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/looks.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/board_theme.h"
#include "protocols/skitgubbe/src/lib/texts.h"
#include "protocols/skitgubbe/src/settings/settings.h"
#include "protocols/skitgubbe/src/view/table.h"

namespace skitgubbe::view {

namespace {

constexpr std::uint32_t INK = 0xF4F1EA;
constexpr std::uint32_t HIGHLIGHT = 0xF0A13A;
constexpr float LABEL_LINE = 26.652f;
constexpr float CAPTION_LINE = 23.416f;

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

bool contains(std::span<const Card> list, const Card& card) { return std::ranges::find(list, card) != list.end(); }

}  // namespace

// Adds up the rows from top to bottom for a trial card width. It must follow the layout: a row
// that grows there but not here would make render() choose cards too large for the window.
float needed(float w, bool lost) {
    const float top = lost ? CAPTION_LINE : 0.0f;
    const float others = w * SMALL * 1.4f * 1.2f + w * 0.6f * 1.4f + LABEL_LINE + 4;
    // The middle row is as high as its tallest column. At w = 100 the three come to 107.416,
    // 163.416 and 93.416, so 163.416 counts.
    const float middle = std::max({w * 0.6f * 1.4f + CAPTION_LINE, w * 1.4f + 4 + 19.416f,
                                   w * 0.5f * 1.4f + CAPTION_LINE});
    const float own = w * CELL * 1.4f * 1.2f + w * 1.4f * cards::trick::HAND_ROOM + 30.652f + 8;
    return top + others + 12 + middle + 12 + own;
}

// A width of 500 gives 468, one of 20 gives 0 rather than a negative width, and one of 1200 stops
// at 1000.
float content_width(float width) { return std::clamp(width - PADDING, 0.0f, WIDEST); }

// The first matching test wins, so the order matters: a lost hand is dimmed whatever else holds,
// and a lifted card shows as held even though it may also be in play.
Lit SkitgubbeTable::hand_lit(const Card& card, bool lost) const {
    if (lost) return Lit::Dimmed;
    if (!live()) return Lit::Plain;
    if (contains(lifted_, card)) return Lit::Held;
    if (in_play(card)) return Lit::Movable;
    // A swap may use any hand card, so one legal swap makes the whole hand movable.
    if (legal_any<Swap>()) return Lit::Movable;
    // Here moves exist but none uses this card. It is dimmed only when hints are on; otherwise it
    // looks movable, so the look does not give away what is legal.
    if (!legal().empty()) return cards::hinted(context_) ? Lit::Dimmed : Lit::Movable;
    return Lit::Plain;
}

// The slot must be 0 to 2, as it indexes three-element arrays unchecked. The method also reads
// board_.felt and board_.card, so render() has to set those two before calling it. With clickable
// false, as for the other seats, nothing in the cell is lit, chosen or clickable.
CellLook SkitgubbeTable::render_cell(const View& v, Seat seat, std::uint64_t slot, float c, bool clickable) const {
    CellLook out;
    out.slot = slot;
    out.width = c;
    // The extra fifth leaves room for the face-up card, which lies lower. With c = 100 and cards
    // 1.4 times as high as wide, the cell is 168 high and the face runs from 28 to 168.
    out.height = c * cards::HEIGHT * 1.2f;
    const auto up = v.face_up(seat)[slot];
    const bool down = v.face_down(seat)[slot];
    const auto design = cards::chosen(context_);
    // Three numbers per seat keep the ids distinct over the whole table: seat 2, slot 1 gives 7,
    // and seat 3 starts at 9.
    const auto number = QString::number(seat * 3 + slot);
    const bool active = live() && clickable;
    out.empty = !up && !down;
    out.outline = cards::slot(QString(), c);
    if (down) {
        out.down = true;
        out.back = cards::back(design, c);
        out.down_id = QStringLiteral("skitgubbe-down-") + number;
        // The flag in Selection tells the two cards of one slot apart: true is the face-down card,
        // false the face-up one over it.
        out.down_chosen = active && selection_ == Selection{true, slot};
        out.down_clickable = active && is_legal(Move{Turn{slot}});
    }
    if (up) {
        out.up = *up;
        out.face = cards::trick::shown(*up, std::nullopt, c);
        out.face.y = c * cards::HEIGHT * 0.2f;
        out.up_id = QStringLiteral("skitgubbe-up-") + number;
        Lit lit = Lit::Plain;
        if (active) {
            // A face-up card counts as held in two ways, as one of the lifted cards or as the
            // chosen slot, and this must be tested before the movable cases.
            if (contains(lifted_, *up) || selection_ == Selection{false, slot}) lit = Lit::Held;
            else if (in_play(*up) || legal_any<Swap>()) lit = Lit::Movable;
            else if (legal().empty()) lit = Lit::Plain;
            else lit = cards::hinted(context_) ? Lit::Dimmed : Lit::Movable;
        }
        out.lit = lit;
        out.styled = cards::trick::styled(lit);
        out.backed = cards::trick::backed(lit == Lit::Held ? Lit::Plain : lit, board_.felt, c);
        // Plain and dimmed cards take no clicks. A held one still does, so that it can be clicked
        // again.
        out.up_clickable = active && (lit == Lit::Movable || lit == Lit::Held);
        // While a swap is legal, the card can be clicked but not dragged.
        out.up_draggable = out.up_clickable && !legal_any<Swap>();
        // A chosen card carries every lifted card in lifting order, any other itself.
        const std::vector<Card> carried = lit == Lit::Held && !lifted_.empty() ? lifted_ : std::vector<Card>{*up};
        out.carried = cards::trick::carried_look(carried, std::nullopt, board_.card);
    }
    return out;
}

// Shows at most the last six cards, while the caption gives the size of the whole pile. An empty
// pile returns early with an outline, so the code below may rely on at least one card.
PileLook SkitgubbeTable::render_pile(const View& v, float s) const {
    PileLook out;
    out.empty = v.pile.empty();
    out.height = s * cards::HEIGHT;
    if (out.empty) {
        out.width = s;
        out.outline = cards::slot(QString(), s);
        out.caption = said("skitgubbe.pile_empty");
        return out;
    }
    const std::size_t n = std::min(v.pile.size(), PILE_SHOWN);
    const std::size_t first = v.pile.size() - n;
    // Each card after the first adds 0.32 of a card width. A pile of 9 shows n = 6 from index 3,
    // and is s + 0.32 × 5 × s = 2.6 s wide. As n is at least 1, the unsigned n - 1 cannot wrap.
    out.width = s + PILE_STEP * s * static_cast<float>(n - 1);
    const bool seats = v.cards.size() > 2;
    for (std::size_t i = 0; i < n; ++i) {
        const Laid& laid = v.pile[first + i];
        cards::trick::TrickCard card;
        card.placed = cards::trick::shown(laid.card, std::nullopt, s);
        card.placed.x = PILE_STEP * s * static_cast<float>(i);
        card.placed.y = 0;
        // A card that came from a face-down slot gets a ring.
        if (laid.from == Source::Down) {
            const auto ring = cards::trick::mark(s);
            card.border_width = ring.width;
            card.border = ring.colour;
        }
        if (live())
            if (const auto* mark = since_.find(laid.card)) {
                card.glow = morvane_kit::since::halo(HIGHLIGHT);
                card.tip = morvane_kit::TooltipLook{morvane_kit::since::by_text(mark->by), 0, false};
                // The seat mark is added only with more than two seats; the tooltip names the
                // player in either case.
                if (seats) {
                    card.seated = true;
                    card.seat = cards::trick::laid_by(static_cast<std::size_t>(laid.seat), s);
                }
            }
        out.cards.push_back(std::move(card));
    }
    out.caption = said("skitgubbe.pile", {{"count", std::to_string(v.pile.size())}});
    out.by = morvane_kit::seat::named(static_cast<std::size_t>(v.pile.back().seat), name(v.pile.back().seat));
    return out;
}

std::optional<cards::trick::Taken> SkitgubbeTable::render_last(const View& v, float s) const {
    if (!v.last_pile) return std::nullopt;
    const LastPile& last = *v.last_pile;
    const std::string who = name(last.seat).toStdString();
    QString caption;
    // Three captions: turned out of play, taken after a face-down card, or simply taken. Only the
    // top card's source is looked at, and the empty check must come before back().
    if (!last.taken) caption = said("skitgubbe.last_turned", {{"name", who}});
    else if (!last.cards.empty() && last.cards.back().from == Source::Down)
        caption = said("skitgubbe.turned_took", {{"name", who}, {"card", card_name(last.cards.back().card)}});
    else caption = said("skitgubbe.last_taken", {{"name", who}});
    std::vector<std::pair<Card, bool>> shown;
    // Keeps the last six: with 8 cards it starts at index 2, and with six or fewer at 0. The
    // comparison comes first because the unsigned subtraction would wrap for a short list.
    const std::size_t first = last.cards.size() > LAST_SHOWN ? last.cards.size() - LAST_SHOWN : 0;
    for (std::size_t i = first; i < last.cards.size(); ++i)
        shown.emplace_back(last.cards[i].card, last.cards[i].from == Source::Down);
    return cards::trick::taken_marked(caption, shown, std::nullopt, INK, s);
}

void SkitgubbeTable::render() {
    Board d;
    // Cleared before the view is looked at, so that no old order remains when there is nothing to
    // show.
    hand_order_.clear();
    if (const View* shown = shown_view()) {
        const View& v = *shown;
        d.shown = true;
        const auto& row = morvane_kit::ui::table_row(
            morvane_kit::settings::choice(morvane_kit::settings::BOARD_THEME, context_));
        d.felt = row[0];
        d.edge = row[5];
        d.back = static_cast<int>(cards::chosen(context_));
        d.lost = has_lost(v);
        const float w = content_width(size_.first);
        const float h = size_.second - PADDING - BORDER;
        const bool lost = d.lost;
        // needed() is passed in as the height for each trial width, with the cards-left line
        // counted only when the viewer has lost.
        const float s = cards::trick::fitting(static_cast<std::size_t>(DESIGN_HAND), cards::chosen(context_), w, h,
                                              [lost](float c) { return needed(c, lost); })
                            .width;
        d.width = w;
        d.panel = w + PADDING;
        d.card = s;
        board_.felt = d.felt;  // the cells' backing reads it
        // Written to the old board_ on purpose: d replaces it only at the end, but render_cell
        // reads the card width from board_ for the look of dragged cards.
        board_.card = s;
        const auto own = v.own();
        for (const Seat seat : others(v.cards.size(), own)) {
            OtherLook other;
            other.seat = seat;
            other.label = label(v, seat);
            other.count = v.held(seat);
            for (std::uint64_t slot = 0; slot < 3; ++slot)
                other.cells[slot] = render_cell(v, seat, slot, SMALL * s, false);
            d.others.push_back(std::move(other));
        }
        d.stock = v.stock;
        d.stock_caption = said("skitgubbe.stock", {{"count", std::to_string(v.stock)}});
        d.pile = render_pile(v, s);
        d.last = render_last(v, s);
        d.seated = own.has_value();
        if (own) {
            d.own = label(v, *own);
            for (std::uint64_t slot = 0; slot < 3; ++slot) d.cells[slot] = render_cell(v, *own, slot, CELL * s, true);
        }
        // A watcher has no seat, so the count is 0.
        d.left = own ? v.held(*own) : 0;
        const auto sorted = cards::hand::held(v.hand, settings::HAND, std::nullopt, context_);
        std::vector<std::pair<Card, Lit>> entries;
        for (const auto& card : sorted) entries.emplace_back(card, hand_lit(card, lost));
        d.hand = cards::trick::hand_marked(entries, std::nullopt, d.felt, s, w, std::nullopt);
        // Taken from the finished hand look, not from the sorted list, so it matches the order in
        // which the cards are drawn.
        for (const auto& card : d.hand.cards) hand_order_.push_back(card.card);
    }
    // Replaces the frame in one step. The two models below are filled from board_, so they have to
    // come after this line.
    board_ = std::move(d);
    hand_model_.set(cards::table::keyed(board_.hand));
    std::vector<morvane_kit::ui::KeyedListModel::Item> cells;
    if (board_.seated)
        for (std::size_t slot = 0; slot < board_.cells.size(); ++slot)
            cells.push_back({QStringLiteral("cell-%1").arg(slot), cell_map(board_.cells[slot])});
    // Runs for watchers too, with an empty list, which clears cells left from an earlier seated
    // frame.
    cell_model_.set(std::move(cells));
}

QColor SkitgubbeTable::felt() const { return morvane_kit::color(board_.felt); }
QColor SkitgubbeTable::edge() const { return morvane_kit::color(board_.edge); }
QColor SkitgubbeTable::ink() const { return morvane_kit::color(INK); }

// The keys are the names by which QML reads the values, so renaming one here means renaming it
// there too.
QVariantMap SkitgubbeTable::cell_map(const CellLook& cell) {
    QVariantMap out;
    out["slot"] = static_cast<int>(cell.slot);
    out["width"] = cell.width;
    out["height"] = cell.height;
    out["empty"] = cell.empty;
    out["outline"] = QVariant::fromValue(cell.outline);
    out["down"] = cell.down;
    out["back"] = QVariant::fromValue(cell.back);
    out["downChosen"] = cell.down_chosen;
    out["downClickable"] = cell.down_clickable;
    out["downId"] = cell.down_id;
    out["downLabel"] = said("skitgubbe.turn_card");
    out["up"] = cell.up.has_value();
    // Without a face-up card this is an invalid QVariant, which QML sees as undefined; "up" tells
    // the two cases apart.
    out["card"] = cell.up ? QVariant::fromValue(*cell.up) : QVariant();
    out["spoken"] = cell.up ? cards::trick::spoken(*cell.up) : QString();
    out["placed"] = QVariant::fromValue(cell.face);
    out["lit"] = static_cast<int>(cell.lit);
    out["backed"] = QVariant::fromValue(cell.backed);
    out["upClickable"] = cell.up_clickable;
    out["draggable"] = cell.up_draggable;
    out["carried"] = QVariant::fromValue(cell.carried);
    out["upId"] = cell.up_id;
    return out;
}

QVariantList SkitgubbeTable::cell_list() const {
    QVariantList out;
    if (!board_.seated) return out;
    for (const auto& cell : board_.cells) out.push_back(cell_map(cell));
    return out;
}

QVariantList SkitgubbeTable::others_list() const {
    QVariantList out;
    for (const auto& other : board_.others) {
        QVariantMap m;
        m["seat"] = static_cast<int>(other.seat);
        m["label"] = QVariant::fromValue(other.label);
        // The count is 64 bits wide and QML gets an int, so it is capped before the cast: 1200 is
        // passed on as 999.
        m["count"] = static_cast<int>(std::min<std::uint64_t>(other.count, 999));
        QVariantList cells;
        for (const auto& cell : other.cells) cells.push_back(cell_map(cell));
        m["cells"] = cells;
        out.push_back(m);
    }
    return out;
}

QVariantMap SkitgubbeTable::pile() const {
    const PileLook& p = board_.pile;
    QVariantMap out;
    out["empty"] = p.empty;
    out["width"] = p.width;
    out["height"] = p.height;
    out["outline"] = QVariant::fromValue(p.outline);
    out["look"] = QVariant::fromValue(cards::trick::TrickLook{p.width, p.height, board_.card, p.cards});
    out["caption"] = p.caption;
    out["hasBy"] = p.by.has_value();
    // Without a top card the mark is a default one and the name empty, so "hasBy" has to be
    // checked before either is shown.
    out["byMark"] = QVariant::fromValue(p.by ? p.by->mark : morvane_kit::MarkLook{});
    out["byName"] = p.by ? p.by->name : QString();
    return out;
}

}  // namespace skitgubbe::view
