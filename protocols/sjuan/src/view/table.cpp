/*
 * Keeps the state of one Sjuan table and answers the application's questions about it. show()
 * takes in a position and the legal moves; clicks, buttons and drops then lift a card or end in
 * send(), which empties the moves until the next position brings new ones. A look-back puts an
 * older view in replayed_, which takes the place of view_ in what is shown and blocks playing
 * while it is set. Headline, tags, actions and notes are worked out from these fields when asked.
 * Methods that change what is seen call notify(), and render() draws from the same fields.
 */
#include "protocols/sjuan/src/view/table.h"

#include <algorithm>

#include "cards/card_json.h"
#include "cards/hand.h"
#include "cards/trick.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/text/text.h"
#include "protocols/sjuan/src/lib/texts.h"

namespace sjuan::view {

namespace {

using Value = morvane_kit::text::Value;

QString say(std::string_view key, std::initializer_list<Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

std::string plain(const QString& text) { return text.toStdString(); }

// The names of the seats in the list's order, joined by ", ".
QString names_of(const SjuanTable& table, const std::vector<std::uint64_t>& seats) {
    QStringList names;
    for (const auto seat : seats) names << table.name(seat);
    return names.join(", ");
}

QString won(const SjuanTable& table, const View& record) {
    return say("sjuan.won", {{"names", plain(names_of(table, record.winner_seats))}});
}

// Someone else's turn, or a gift on its way, as a watcher sees it.
QString waiting(const SjuanTable& table, const View& record) {
    // While a card is owed the giver is also the seat to move, so the gift has to be asked about
    // first; otherwise the headline would speak of an ordinary turn.
    if (record.owed)
        return say("sjuan.giving",
                   {{"giver", plain(table.name(record.owed->from))}, {"taker", plain(table.name(record.owed->to))}});
    return say("sjuan.turn", {{"name", plain(table.name(record.turn_seat))}});
}

// What the last move was, in the words of a tag or a look-back caption; `named` gives
// the names.
template <class Named>
std::optional<QString> last_words(const Last& last, Named&& named) {
    // Names come through the callback because a look-back uses the names stored with its step and
    // not the current ones.
    const std::string mover = plain(named(last.seat));
    if (last.kind == "resign") return say("sjuan.last.resigned", {{"name", mover}});
    if (last.kind == "play" && last.card)
        return say("sjuan.last.laid", {{"name", mover}, {"card", card_name(*last.card)}});
    if (last.kind == "pass") {
        if (last.target) return say("sjuan.last.passed_owed", {{"name", mover}, {"giver", plain(named(*last.target))}});
        return say("sjuan.last.passed", {{"name", mover}});
    }
    // A gift may be told without its card, and then gets the shorter wording. A play without a
    // card, a gift without a taker and an unknown kind fall through to no words at all.
    if (last.kind == "give" && last.target) {
        const std::string taker = plain(named(*last.target));
        if (last.card)
            return say("sjuan.last.gave_card", {{"name", mover}, {"taker", taker}, {"card", card_name(*last.card)}});
        return say("sjuan.last.gave", {{"name", mover}, {"taker", taker}});
    }
    return std::nullopt;
}

constexpr std::uint32_t INK = 0xF4F1EA;

}  // namespace

float needed(float w, float extra) {
    // Adds up the viewer's hand, two label lines, 0.6 of a card's height for the other seats, two
    // block gaps, and three places with two gaps between them. At a width of 50 those inner gaps
    // take 2 × 0.12 × 50 = 12. The parts that do not grow with the card come to 85.304 before
    // extra.
    return cards::trick::HAND_ROOM * cards::HEIGHT * w + LABEL_LINE + 0.6f * cards::HEIGHT * w + LABEL_LINE +
           BLOCK_GAP + (3 * cards::HEIGHT * w + 2 * GAP * w) + BLOCK_GAP + extra;
}

// A room of 700 gives 668, a room of 1200 is held at 1000, and one narrower than the padding gives
// 0 and not a negative width.
float content_width(float width) { return std::clamp(width - PADDING_X, 0.0f, WIDEST); }

float card_width(float width, float height, float extra) {
    // Thirteen cards make the library's estimate content / 8.8.
    return cards::trick::fitting(13, 0, content_width(width), height - PADDING_Y,
                                 [extra](float w) { return needed(w, extra); })
        .width;
}

SjuanTable::SjuanTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), now_(clock.now()) {
    namespace drag = morvane_kit::drag;
    // Starting a drag only redraws: the carried card is not lifted by it.
    carrier_ = drag::carry_held<Card>(this, [](SjuanTable& t, const Card&, QPointF) { t.notify(); });
    // Any card over the rows lights them; a drop counts as a double click.
    landing_ = drag::landing<Card, int>(
        this, [](const Card&, const int&) { return true; },
        [](SjuanTable& t, const Card& card, const int&) { t.click(card, 2); });
    // Theme, card design, hints and movement are read from the context while drawing, so a change
    // there needs nothing but a redraw.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into replayed_ or view_ and must not be kept across a call that replaces
// either. It is null until a first position has been read.
const View* SjuanTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

QString SjuanTable::name(std::uint64_t seat) const {
    // Uses the names of the current position, even in a look-back. A seat beyond the list, or no
    // position yet, gives the unknown player.
    if (position_ && seat < position_->names.size()) return QString::fromStdString(position_->names[seat]);
    return say("sjuan.unknown_player");
}

std::vector<Card> SjuanTable::placed(const View& record) {
    std::vector<Card> out;
    // Collects the top cards lying face up, which are the ones that may fade in. Closed piles are
    // left out because they show a back.
    for (const Suit suit : cards::SUITS)
        for (const auto& pile : record.piles(suit))
            if (pile && !pile->closed) out.push_back(pile->top.card);
    return out;
}

std::vector<std::uint64_t> SjuanTable::others(const View& record) {
    const std::uint64_t n = record.hands.size();
    const auto own = record.own();
    // The list starts at the seat after the viewer's and goes round: with 4 seats and the viewer
    // at 2 it is 3, 0, 1. A watcher gets 0, 1, 2, 3. With no seats the loop does not run, so
    // nothing is divided by zero.
    const std::uint64_t first = own ? *own + 1 : 0;
    std::vector<std::uint64_t> out;
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t seat = (first + i) % n;
        if (own && seat == *own) continue;
        out.push_back(seat);
    }
    return out;
}

// ---- taking positions and sending moves

protocol::Shown SjuanTable::show(protocol::Position position) {
    // Asked for at the top so that the early return for an unreadable state is redrawn too.
    notify();
    auto read = decode_view(position.state);
    moves_ = legal_moves(position.moves);
    // The lifted card belonged to the previous position and may no longer be in the hand or
    // playable.
    lifted_.reset();
    // The state and the moves are read above this line because position is moved from here.
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    // The cards are handed over even when movement is off or a look-back is open; the flag then
    // tells appear_ not to animate them.
    appear_.follow(placed(*view_), morvane_kit::settings::moving(context_) && !replayed_, clock_.now());
    return {};
}

void SjuanTable::send(const Move& move) {
    // Both fields are emptied before the move is encoded, so move must not refer to an element of
    // either. The callers pass a copy of their own. With moves_ empty, render no longer treats the
    // hand as playable until show() brings the next list.
    moves_.clear();
    lifted_.reset();
    emit_played(encode(move), false);
}

void SjuanTable::click(const Card& card, int count) {
    const bool hints = cards::hinted(context_);
    // Clicks in a look-back play nothing; they just put down a lifted card.
    if (replayed_) {
        lifted_.reset();
        notify();
        return;
    }
    // With hints off the player is not told which cards fit, so any card can be tried as long as
    // something other than resigning is possible.
    const bool open = !hints && std::ranges::any_of(moves_, [](const Move& m) { return m != Move::resign(); });
    const bool usable = has(Move::play(card)) || has(Move::give(card)) || open;
    // A double click or a drop, which the landing passes as a count of 2, sends at once. A single
    // click goes on to lift the card.
    if (usable && count >= 2) {
        if (has(Move::play(card))) send(Move::play(card));
        else if (has(Move::give(card))) send(Move::give(card));
        else send(Move::play(card));  // an open turn: the server judges the card
        notify();
        return;
    }
    // Clicking the lifted card again puts it down, and so does clicking a card that cannot be
    // used. Clicking another usable card moves the lift to that one.
    if (usable && lifted_ != card) lifted_ = card;
    else lifted_.reset();
    notify();
}

void SjuanTable::act(std::string_view id) {
    std::optional<Move> move;
    if (id == "lay" || id == "give") {
        // Both buttons act on the lifted card, and whether it is laid or given depends on the
        // legal moves, not on the id.
        if (lifted_ && !replayed_ && !moves_.empty()) {
            if (has(Move::play(*lifted_))) move = Move::play(*lifted_);
            else if (has(Move::give(*lifted_))) move = Move::give(*lifted_);
        }
    } else if (id == "pass") {
        move = Move::pass();
    } else if (id == "stop") {
        move = Move::stop();
    } else if (id == "resign") {
        move = Move::resign();
    }
    // The move is checked again here because the position may have changed since the button was
    // drawn. An unknown id leaves move empty and ends in a redraw.
    if (move && !replayed_ && has(*move)) send(*move);
    notify();
}

void SjuanTable::play_choice(const protocol::Choice& choice) {
    // The handle passes only a current legal move; the same check as every other way.
    if (auto move = decode_move(choice.value); move && !replayed_ && has(*move)) send(*move);
    notify();
}

void SjuanTable::press() {
    // With nothing lifted there is nothing to change, so no redraw is asked for.
    if (!lifted_) return;
    lifted_.reset();
    notify();
}

void SjuanTable::clickAt(int index, int count) {
    // The index refers to the hand as last rendered. The negative case is tested first, since the
    // cast would turn it into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= board_.hand.cards.size()) return;
    click(board_.hand.cards[static_cast<std::size_t>(index)].card, count);
}

// ---- answers

QString SjuanTable::headline() const {
    if (replayed_) {
        // A look-back speaks of the seats by name throughout, the viewer's included.
        const View& r = replayed_->view;
        if (!r.winner_seats.empty()) return won(*this, r);
        return waiting(*this, r);
    }
    if (!view_) return say("sjuan.title");
    const View& v = *view_;
    if (!v.winner_seats.empty()) {
        // The outcome sent with the position decides whether the viewer is told of a win; in other
        // cases the winners are named.
        if (position_ && position_->outcome == morvane_api::types::Outcome::Won) return say("sjuan.you_won");
        return won(*this, v);
    }
    const auto own = v.own();
    if (!own) return waiting(*this, v);
    // The owed card comes before the ordinary turn: the giver is asked to choose a gift, and
    // everybody else reads who is giving to whom.
    if (v.owed) {
        if (*own == v.turn_seat) return say("sjuan.give_to", {{"name", plain(name(v.owed->to))}});
        return waiting(*this, v);
    }
    if (*own != v.turn_seat) return waiting(*this, v);
    // From here it is the viewer's own turn. A lifted card takes the headline first, then the
    // offer to stop or go on, then the need to pass.
    if (lifted_) return cards::trick::confirm();
    if (has(Move::stop())) return say("sjuan.your_turn_more");
    if (has(Move::pass())) return say("sjuan.your_turn_pass");
    return say("sjuan.your_turn");
}

std::optional<protocol::Standings> SjuanTable::standings() const {
    const View* r = shown_view();
    if (!r) return std::nullopt;
    protocol::Standings out;
    // The totals are the cards left, by seat, so during a look-back they are those of the step
    // shown.
    for (const auto held : r->hands) out.totals.push_back(static_cast<std::int64_t>(held));
    out.total_label = say("sjuan.standings.left");
    out.plain = true;
    return out;
}

std::optional<morvane_kit::MarkLook> SjuanTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

std::optional<QString> SjuanTable::player_detail(protocol::Seat seat) const {
    const View* r = shown_view();
    if (!r) return std::nullopt;
    // The order matters: a winner is called that before the resigned flag or the number of cards
    // is looked at.
    if (r->won(seat)) return say("sjuan.detail_won");
    if (r->resigned(seat)) return say("sjuan.detail_out");
    if (seat < r->hands.size())
        return say(morvane_kit::text::counted("sjuan.detail", r->hands[seat]),
                   {{"count", std::to_string(r->hands[seat])}});
    return std::nullopt;
}

std::vector<protocol::Tag> SjuanTable::tags() const {
    if (replayed_ || !view_) return {};
    const View& v = *view_;
    std::vector<protocol::Tag> out;
    if (v.given)
        out.push_back({say("sjuan.given", {{"name", plain(name(v.given->from))}, {"card", card_name(v.given->card)}}),
                       protocol::Tone::Alert});
    if (v.last) {
        const Last& l = *v.last;
        // The last move is the gift that the first tag already tells of, so it is not told a
        // second time.
        const bool told = v.given && l.kind == "give" && l.target && v.own() && *l.target == *v.own();
        if (!told)
            if (auto words = last_words(l, [this](std::uint64_t s) { return name(s); }))
                out.push_back({*words, protocol::Tone::Plain});
    }
    return out;
}

std::vector<protocol::Action> SjuanTable::actions() const {
    if (replayed_) return {};
    std::vector<protocol::Action> out;
    if (lifted_) {
        const std::string card = card_name(*lifted_);
        if (has(Move::play(*lifted_))) out.push_back({say("sjuan.lay", {{"card", card}}), "lay", protocol::Weight::Normal});
        else if (has(Move::give(*lifted_)))
            out.push_back({say("sjuan.give", {{"card", card}}), "give", protocol::Weight::Normal});
    }
    if (has(Move::pass())) out.push_back({say("sjuan.pass"), "pass", protocol::Weight::Normal});
    // Done stands out once another button comes before it.
    if (has(Move::stop()))
        out.push_back({say("sjuan.stop"), "stop", out.empty() ? protocol::Weight::Normal : protocol::Weight::Main});
    if (has(Move::resign())) out.push_back({say("sjuan.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

// Gives back the room actually used: 1032 of a room of 1200, and all 700 of a room of 700.
std::optional<float> SjuanTable::wide() const { return content_width(size_.first) + PADDING_X; }

void SjuanTable::recent(const std::vector<protocol::Past>& pasts) {
    // Cards that were laid are followed here; gifts, passes and moves that cannot be read give no
    // card.
    since_ = morvane_kit::since::Since<Card>::from(pasts, [](const protocol::Past& past) -> std::optional<Card> {
        auto move = decode_move(past.moved);
        if (move && move->as_play()) return move->as_play()->card;
        return std::nullopt;
    });
    notify();
}

// Asks the clock afresh, because now_ stays at the time of the last render and would never see a
// fade run out.
bool SjuanTable::settled() const { return appear_.left(clock_.now()) == morvane_kit::Duration::zero(); }

// ---- look-back and gift notes

protocol::Shown SjuanTable::replay(std::optional<protocol::Past> past) {
    notify();
    return look_back(std::move(past));
}

protocol::Shown SjuanTable::look_back(std::optional<protocol::Past> past) {
    // No step means back to the live table: shown_view() falls back to view_, which show() has
    // kept up to date meanwhile.
    if (!past) {
        replayed_.reset();
        return {};
    }
    auto read = decode_view(past->state);
    // An unreadable step leaves the earlier look-back, if there was one, on the table.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    // The names stored with the step are used, since the players may have been called otherwise at
    // that time.
    const auto step_name = [&](std::uint64_t seat) {
        if (seat < past->names.size()) return QString::fromStdString(past->names[seat]);
        return say("sjuan.unknown_player");
    };
    const std::string mover =
        plain(past->seat ? step_name(*past->seat) : say("sjuan.unknown_player"));
    QString caption;
    if (auto move = decode_move(past->moved)) {
        std::visit(
            [&]<class K>(const K& kind) {
                if constexpr (std::is_same_v<K, Play>)
                    caption = say("sjuan.replay.laid", {{"name", mover}, {"card", card_name(kind.card)}});
                else if constexpr (std::is_same_v<K, Give>)
                    caption = say("sjuan.replay.gave", {{"name", mover}, {"card", card_name(kind.card)}});
                else if constexpr (std::is_same_v<K, Pass>)
                    caption = say("sjuan.replay.passed", {{"name", mover}});
                else if constexpr (std::is_same_v<K, Stop>)
                    caption = say("sjuan.replay.stopped", {{"name", mover}});
                else
                    caption = say("sjuan.replay.resigned", {{"name", mover}});
            },
            move->kind);
    } else if (read->last) {
        caption = last_words(*read->last, step_name).value_or(QString());
    }
    lifted_.reset();
    // The view is moved away here, so the caption had to be built from read->last before.
    replayed_ = Replayed{std::move(*read), caption};
    return {};
}

std::optional<QString> SjuanTable::gift_note(const View& record, std::uint64_t seat) const {
    // A debt is noted only at the live table and before anyone has won.
    if (!record.owed || replayed_ || !record.winner_seats.empty()) return std::nullopt;
    const std::uint64_t giver = record.owed->from, taker = record.owed->to;
    const auto own = record.own();
    // A watcher sees a note at the taker's seat alone. The cases below word it from the viewer's
    // side: a giver at seat 1 owing seat 3 reads whom to choose for at 1 and "your card" at 3,
    // while seat 3 reads who is giving.
    if (!own) return seat == taker ? std::optional(say("sjuan.gets_a_card")) : std::nullopt;
    if (seat != taker) {
        if (seat == *own && *own == giver) return say("sjuan.choose_gift", {{"name", plain(name(taker))}});
        return std::nullopt;
    }
    if (*own == giver) return say("sjuan.gets_your_card");
    if (*own == taker) return say("sjuan.gets_from", {{"name", plain(name(giver))}});
    return say("sjuan.gets_a_card");
}

cards::trick::SeatLabel SjuanTable::label(const View& record, std::uint64_t seat, const std::optional<QString>& note,
                                          bool to_play) const {
    // For a winner the note and the turn are dropped, since the label then tells of the win.
    if (record.won(seat)) return cards::trick::winner_label(seat, name(seat), INK);
    return cards::trick::seat_label(seat, name(seat), note, to_play, INK);
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    // The handle takes ownership of the table, while the context is held by reference and must
    // outlive both.
    return std::make_unique<protocol::TableHandle>(std::make_unique<SjuanTable>(context));
}

}  // namespace sjuan::view
