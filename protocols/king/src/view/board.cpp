// The King board: card sizes for the room given, the seats round the viewer, the trick
// in the centre, the trump and the last trick, the viewer's hand and the score sheet,
// worked out afresh at every frame.

#include <algorithm>
#include <cmath>
#include <limits>

#include "cards/faces.h"
#include "cards/hand.h"
#include "cards/trick.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/board_theme.h"
#include "protocols/king/src/lib/texts.h"
#include "protocols/king/src/settings/settings.h"
#include "protocols/king/src/view/table.h"

namespace king::view {

namespace {

// Ink handed to both the last-trick picture and the trump sign in draw().
constexpr std::uint32_t INK = 0xF4F1EA;

float side_of(float w) {
    // The largest of three needs in pixels. At w = 100 they are 124, 212 and 96, so the side is
    // 212. From w = 42 up the second need, 2w + 12, wins, and below that the floor of 96 holds.
    const float h = 0.5f * w;
    return std::max({1.4f * h + 4 + h, 4 * h + 12, 96.0f});
}

// Serves as the sign that a hand has no trick yet. A last trick seen beside four zero counts
// therefore belongs to the hand before.
bool all_zero(const Fours& fours) { return std::all_of(fours.begin(), fours.end(), [](auto n) { return n == 0; }); }

// Codes 0 to 3 are suits and any higher code gives no suit. An empty result alone can't tell no
// trump from an unknown trump, so draw() keeps the code as well.
std::optional<cards::Suit> suit_of(std::uint8_t code) {
    if (code < 4) return cards::suit_at(code);
    return std::nullopt;
}

}  // namespace

// Everything scales from the card width w. At w = 100, h is 50, g is 60, l is 175.2 and the side
// is 212, so the width is max(615.2, 518) = 615.2.
std::pair<float, float> sized(float w) {
    const float h = 0.5f * w, g = 0.6f * w, l = g + 12 * 0.16f * g, s = side_of(w);
    // These two sums mirror the label widths in draw(). A play width that covers them leaves the
    // top label at least max(l, 96) and each side label at least max(g, 96), so change both places
    // together.
    const float width = std::max(std::max(l, 96.0f) + 2 * s + 16, 2 * std::max(g, 96.0f) + 3.1f * w + 16);
    // At w = 100 the parts are 159.6 + 26.652 + 110.652 + 8 + 308 + 8, about 620.9.
    const float height = 1.14f * 1.4f * w + 26.652f + std::max(1.4f * h + 23.416f, 1.4f * g + 26.652f) + 8 +
                         std::max(2.2f * 1.4f * w, 1.4f * g + l - g + 26.652f) + 8;
    return {width, height};
}

// BESIDE_PLAY is 326, so a width of 1088 leaves 762. A width of 600 would leave 274 and is raised
// to 320, which means the content can be wider than the room given.
float play_width(float width) { return std::clamp(width - BESIDE_PLAY, 320.0f, 1000.0f); }

float card_width(float play, float height) {
    // The library's search weighs heights; a width too wide for the row never fits.
    const auto needed = [play](float w) {
        const auto [wide, tall] = sized(w);
        return wide > play ? std::numeric_limits<float>::infinity() : tall;
    };
    return cards::trick::fitting(13, 0, play, height, needed).width;
}

// Builds the whole frame from the table's state without changing it. With no view to show, the
// board goes back with shown still false and its other fields at their defaults. It reads now_, so
// render() has to set that first.
Board KingTable::draw() const {
    using cards::trick::Side;
    Board out;
    const View* view = shown_view();
    if (!view) return out;
    out.shown = true;
    const auto& row = morvane_kit::ui::table_row(context_);
    out.felt = row[0];
    out.rim = row[5];
    out.back = cards::chosen(context_);
    out.play = play_width(size_.first);
    // The 34 is the felt's padding and border, the same amount that BESIDE_PLAY takes off the
    // width.
    out.card = card_width(out.play, size_.second - 34);
    out.side = side_of(out.card);
    const float c = out.card;
    // A hand played down, or one with no trump named yet, leaves the code at UNKNOWN, and then no
    // trump sign is drawn further on.
    if (view->trump && !view->down) out.trump = cards::trick::Trump::code_of(cards::trick::Trump::named(*view->trump));
    const auto trump = suit_of(out.trump);

    // Seats round the viewer, the next seat on the left.
    const std::optional<std::size_t> viewer = view->seat ? std::optional<std::size_t>(*view->seat) : std::nullopt;
    const auto place_of = [&](std::size_t seat) { return cards::trick::place(seat, viewer, true); };
    // In place order: bottom, left, top, right. With a play width of 762 and c = 100 they are 762,
    // 218, 322 and 218.
    const float widths[] = {out.play, (out.play - 3.1f * c) / 2 - 8, out.play - 2 * out.side - 16,
                            (out.play - 3.1f * c) / 2 - 8};
    // Inverts place_of: for each place it looks for the seat that sits there, so out.seats is
    // indexed by place while each spot still knows its seat.
    for (std::size_t p = 0; p < 4; ++p) {
        std::size_t seat = 0;
        for (std::size_t s = 0; s < 4; ++s)
            if (static_cast<std::size_t>(place_of(s)) == p) {
                seat = s;
                break;
            }
        auto& spot = out.seats[p];
        spot.seat = seat;
        spot.label = label(*view, seat);
        spot.label_width = widths[p];
        spot.count = seat < view->cards.size() ? view->cards[seat] : 0;
    }

    // The centre: a held finished trick, a replayed trick-ending card, or the trick in play.
    const auto laid = [&](const std::vector<Laid>& cards, auto flagged) {
        for (const auto& l : cards)
            out.ring.push_back({flagged(l), place_of(l.seat), l.card, static_cast<std::size_t>(l.seat)});
    };
    const std::optional<Card> played = replayed_ ? replayed_->played : std::nullopt;
    // The flag means something different in each branch: the winner's card in a held trick, the
    // card just played in a replayed step. In live play nothing in the current trick is flagged,
    // because played is empty.
    if (!replayed_ && finished_.held && view->last_trick) {
        const auto winner = view->last_trick->winner;
        laid(view->last_trick->cards, [&](const Laid& l) { return l.seat == winner; });
    } else if (replayed_ && played && view->last_trick && view->trick.empty()) {
        laid(view->last_trick->cards, [&](const Laid& l) { return l.card == *played; });
    } else {
        laid(view->trick, [&](const Laid& l) { return played && l.card == *played; });
    }
    // since_ describes the live game, so a replayed step gets an empty set and no card there is
    // marked with a mover.
    const auto marks = replayed_ ? morvane_kit::since::Since<Card>{}
                                 : cards::trick::glowing(since_, settings::GLOW, context_);
    std::vector<cards::trick::TrickEntry> entries;
    for (const auto& e : out.ring) {
        cards::trick::TrickEntry entry;
        entry.card = e.card;
        entry.spot = {0, 1, e.place};
        entry.winning = e.flagged;
        entry.seat = e.seat;
        // Uses the instant render() stored, so all cards of one frame fade by the same clock
        // reading.
        entry.opacity = appear_.opacity(e.card, now_);
        if (const auto* mark = marks.find(e.card)) entry.mover = mark->by;
        entries.push_back(entry);
    }
    out.centre = cards::trick::centre(entries, trump, c, false);

    // With all four trick counts at zero the last trick is from the previous hand, so it isn't
    // shown as this hand's last trick.
    if (view->last_trick && !all_zero(view->tricks)) {
        std::vector<std::pair<Card, std::size_t>> taken;
        for (const auto& l : view->last_trick->cards) taken.emplace_back(l.card, static_cast<std::size_t>(l.seat));
        const std::string who = name(view->last_trick->winner).toStdString();
        out.last = cards::trick::taken_by(QString::fromStdString(text_now("king.last_trick", {{"name", who}})), taken,
                                          trump, INK, c);
    }
    // Tests the code and not the suit, since a named no-trump hand also has an empty suit but
    // still gets its sign.
    if (out.trump != cards::trick::Trump::UNKNOWN)
        out.trump_sign = cards::trick::trump(cards::trick::Trump{trump}, INK, std::nullopt, c);

    // The viewer's hand; face down while the last trick of a finished hand is still held.
    out.hand_count = view->hand.size();
    // Reads the live view_ because holding a trick concerns only the live game. When this is true,
    // out.hand and out.entries stay empty and only hand_count tells how many backs to draw.
    out.hand_down = !replayed_ && finished_.held && view_ && view_->phase != "over" && view_->last_trick &&
                    all_zero(view_->tricks);
    if (!out.hand_down) {
        const auto arranged = cards::hand::held(view->hand, settings::HAND, trump, context_);
        // The last argument tells which cards are listed plays. It answers no for every card
        // during a replay, when legal_ still belongs to the live position.
        out.entries = cards::trick::held(arranged, picked_, any_play(), cards::hinted(context_), [this](const Card& card) {
            return !replayed_ && contains(legal_, Play{card});
        });
        out.hand = cards::trick::hand_marked(out.entries, trump, out.felt, c, out.play, std::nullopt);
    }
    out.sheet = sheet(*view);
    return out;
}

// The order matters: the clock is read first, fades are dropped if motion is off, and only then is
// the board drawn. The models are filled before drawn() goes out, so bindings that wake on it find
// the board and the lists in step.
void KingTable::render() {
    now_ = clock_.now();
    if (!morvane_kit::settings::moving(context_)) appear_.clear();
    animating_ = appear_.left(now_) != morvane_kit::Duration::zero();
    board_ = draw();
    publish();
    emit drawn();
}

// Copies the drawn hand and the score sheet into the list models. While the hand is face down
// board_.hand has no cards, so the hand model becomes empty too.
void KingTable::publish() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    std::vector<Item> hand;
    for (const auto& card : board_.hand.cards) {
        QVariantMap row;
        row["card"] = QVariant::fromValue(card);
        row["item"] = QVariant::fromValue(card.card);
        // The key is made from suit and rank alone, so a card keeps its key when the hand is
        // sorted another way. Suit index 2 with rank 12 gives "card-2-12".
        hand.push_back({QStringLiteral("card-%1-%2").arg(cards::index(card.card.suit)).arg(card.card.rank), row});
    }
    hand_.set(std::move(hand));
    const auto rows = [](const std::vector<SheetRow>& list) {
        std::vector<Item> out;
        for (const auto& r : list) {
            QVariantMap row;
            row["kind"] = static_cast<int>(r.kind);
            row["label"] = r.label;
            row["second"] = r.second;
            row["third"] = r.third;
            row["cells"] = QStringList(r.cells.begin(), r.cells.end());
            out.push_back({r.key, row});
        }
        return out;
    };
    negative_.set(rows(board_.sheet.negative));
    positive_.set(rows(board_.sheet.positive));
}

// The list follows the places and not the seat numbers, so the first entry is the bottom of the
// table. The "seat" value carries the real seat number.
QVariantList KingTable::seat_list() const {
    QVariantList out;
    for (const auto& spot : board_.seats) {
        QVariantMap m;
        m["seat"] = static_cast<int>(spot.seat);
        m["label"] = QVariant::fromValue(spot.label);
        m["labelWidth"] = spot.label_width;
        m["count"] = static_cast<int>(spot.count);
        out.push_back(m);
    }
    return out;
}

// An invalid QVariant stands for nothing to show and reaches QML as undefined. The hasLast and
// hasTrump properties tell the same without reading the value.
QVariant KingTable::last_look() const { return board_.last ? QVariant::fromValue(*board_.last) : QVariant(); }
QVariant KingTable::trump_look() const {
    return board_.trump_sign ? QVariant::fromValue(*board_.trump_sign) : QVariant();
}

}  // namespace king::view
