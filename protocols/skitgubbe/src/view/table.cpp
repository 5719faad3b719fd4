/*
 * Turns clicks, drops and button presses on a card table into moves, and words the headline,
 * buttons, seat labels and replay captions. show() stores a position with its decoded view and
 * legal moves; clicks then build up lifted_ or selection_, chosen() matches that choice against
 * the legal moves, and answer() sends a finished move or only redraws. The wording comes from the
 * view that shown_view() picks out of the replayed step and the current one. legal() is empty
 * during a replay, so a past step can be looked at but not played on. answer() empties moves_ when
 * it sends, so nothing more can go out until show() brings new moves.
 */
#include "protocols/skitgubbe/src/view/table.h"

#include <algorithm>

#include "cards/faces.h"
#include "cards/trick_table.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/text/text.h"
#include "protocols/skitgubbe/src/lib/texts.h"

namespace skitgubbe::view {

namespace {

constexpr std::uint32_t INK = 0xF4F1EA;

QString q(const std::string& s) { return QString::fromStdString(s); }

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return q(text_now(key, values));
}

std::string u8(const QString& s) { return s.toStdString(); }

bool contains(std::span<const Card> list, const Card& card) { return std::ranges::find(list, card) != list.end(); }

// A legal play of exactly these cards, in any order: the first such, in its own order.
std::optional<Move> play_of(std::span<const Move> moves, std::span<const Card> wanted) {
    for (const auto& move : moves) {
        const auto* play = move.as<Play>();
        // Equal length plus the check that each wanted card is present stands for "the same set",
        // as cards are not repeated. Two lifted sevens match a legal play of those two sevens laid
        // the other way round, but not the play of three sevens that also contains them.
        if (!play || play->cards.size() != wanted.size()) continue;
        if (std::ranges::all_of(wanted, [&](const Card& c) { return contains(play->cards, c); }))
            return Move{Play{play->cards}};
    }
    return std::nullopt;
}

// The place of a card in the given hand, counted from 0, or nothing when the card has left it.
// Swap moves name hand cards by this number.
std::optional<std::size_t> index_in(std::span<const Card> hand, const Card& card) {
    const auto at = std::ranges::find(hand, card);
    if (at == hand.end()) return std::nullopt;
    return static_cast<std::size_t>(at - hand.begin());
}

}  // namespace

SkitgubbeTable::SkitgubbeTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock) {
    // The drag only shows what the lifted cards already say; the table redraws once. The
    // pile lights for any cards and takes them.
    const auto drops = cards::table::drops<Card>(
        this, [](SkitgubbeTable& t, const Card& card) { t.dropped(card); }, true, cards::table::Areas::Box);
    carrier_ = drops.carrier;
    landing_ = drops.box;
    // render() reads the settings for each frame, so a change in the context needs a redraw even
    // when the game itself has not moved.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

const View* SkitgubbeTable::shown_view() const { return cards::table::shown(replayed_, view_); }

std::span<const Move> SkitgubbeTable::legal() const {
    // The one gate that makes a replay read-only: chosen(), pick(), is_legal() and legal_any() all
    // ask here. moves_ itself stays filled, so the current position's moves are not lost by
    // looking back.
    if (replayed_) return {};
    return moves_;
}

bool SkitgubbeTable::is_legal(const Move& move) const { return std::ranges::find(legal(), move) != legal().end(); }

// True when the card is part of at least one legal play, alone or with others. pick() uses it to
// refuse cards that could never lead to a move.
bool SkitgubbeTable::in_play(const Card& card) const {
    return std::ranges::any_of(legal(), [&](const Move& m) {
        const auto* play = m.as<Play>();
        return play && contains(play->cards, card);
    });
}

// ---- state

protocol::Shown SkitgubbeTable::show(protocol::Position position) {
    notify();
    auto read = decode_view(position.state);
    moves_ = legal_moves(position.moves);
    // A half-made choice belongs to the old position: its cards may have left the hand and its
    // slot may now be empty, so it must not carry over.
    lifted_.clear();
    selection_.reset();
    // Moved only now, because the state and the moves above are still read from it. name() takes
    // the player names from the stored copy.
    position_ = std::move(position);
    if (!read) return std::unexpected(q(read.error()));
    view_ = std::move(*read);
    return {};
}

void SkitgubbeTable::fit(float width, float height) { size_ = {width, height}; }

std::optional<float> SkitgubbeTable::wide() const { return content_width(size_.first) + PADDING; }

QString SkitgubbeTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

std::optional<protocol::Ask> SkitgubbeTable::ask(std::string_view) const { return std::nullopt; }

QString SkitgubbeTable::name(Seat seat) const {
    // Covers both the time before the first position and a seat beyond the list of names.
    if (position_ && seat < position_->names.size()) return q(position_->names[seat]);
    return said("skitgubbe.unknown_player");
}

protocol::Shown SkitgubbeTable::replay(std::optional<protocol::Past> past) {
    notify();
    auto opened = cards::table::step(
        replayed_, past, [](const Json& state) { return decode_view(state); }, text_now("skitgubbe.unknown_player"));
    if (!opened) return std::unexpected(opened.error());
    // There is no step to build a caption for, so the rest, which reads past and the opened view,
    // must not run.
    if (!*opened) return {};
    const View& v = (*opened)->view;
    const std::string& mover = (*opened)->mover;
    QString line;
    // A move that cannot be decoded leaves the caption empty, but the step's view is still shown.
    if (auto move = decode_move(past->moved)) {
        const auto with_name = [&](std::string_view key) { return said(key, {{"name", mover}}); };
        if (move->is<Swap>()) {
            line = with_name("skitgubbe.replay.swapped");
        } else if (move->is<Ready>()) {
            line = with_name("skitgubbe.replay.ready");
        } else if (const auto* play = move->as<Play>()) {
            line = said("skitgubbe.replay.played", {{"name", mover}, {"cards", card_names(play->cards)}});
        } else if (move->is<Turn>()) {
            // The step's view tells what became of the turned card, not the slot.
            if (!v.pile.empty() && v.pile.back().from == Source::Down) {
                line = said("skitgubbe.replay.turned_card", {{"name", mover}, {"card", card_name(v.pile.back().card)}});
            } else if (v.last_pile && !v.last_pile->cards.empty() && v.last_pile->cards.back().from == Source::Down) {
                const std::string card = card_name(v.last_pile->cards.back().card);
                line = said(v.last_pile->taken ? "skitgubbe.turned_took" : "skitgubbe.replay.turned_card",
                            {{"name", mover}, {"card", card}});
            } else {
                line = with_name("skitgubbe.replay.turned");
            }
        } else if (move->is<Try>()) {
            line = with_name("skitgubbe.replay.tried");
        } else {
            line = with_name("skitgubbe.replay.took");
        }
    }
    lifted_.clear();
    selection_.reset();
    // The view is moved out last, since v and mover are references into the opened step and the
    // caption above is worded from them.
    replayed_ = Replayed{std::move((*opened)->view), line};
    return {};
}

std::vector<Card> SkitgubbeTable::laid_by_mover(const protocol::Past& past) {
    if (!past.seat) return {};
    auto read = decode_view(past.state);
    if (!read) return {};
    std::vector<Card> out;
    // Walks down from the top of the pile and stops at the first card of another seat. With cards
    // laid by seats 0, 1, 1 and a mover at seat 1, it collects the last two, top card first, and
    // the reverse below puts them back in laid order. A pile with another seat's card on top, or
    // an empty one, gives nothing.
    for (auto it = read->pile.rbegin(); it != read->pile.rend() && it->seat == *past.seat; ++it)
        out.push_back(it->card);
    std::ranges::reverse(out);
    return out;
}

void SkitgubbeTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = morvane_kit::since::Since<Card>::from(pasts, &SkitgubbeTable::laid_by_mover);
    notify();
}

std::vector<Seat> SkitgubbeTable::others(std::size_t n, std::optional<Seat> viewer) {
    std::vector<Seat> out;
    if (!viewer) {
        for (Seat s = 0; s < n; ++s) out.push_back(s);
        return out;
    }
    // Starts at 1 to skip the viewer, and the remainder wraps past the last seat: with n = 4 and
    // the viewer at 2 the result is 3, 0, 1.
    for (std::size_t i = 1; i < n; ++i) out.push_back((*viewer + i) % n);
    return out;
}

// ---- answers

bool SkitgubbeTable::has_lost(const View& v) const {
    const auto own = v.own();
    if (!own || v.phase != Phase::Over) return false;
    // A finished game may name no loser; then being still in, rather than out, decides.
    // player_detail() and label() use the same test for other seats, so the three must change
    // together.
    return v.loser_seat ? *v.loser_seat == *own : !v.is_out(*own);
}

QString SkitgubbeTable::on_turn_line(const View& v) const {
    // Goes by the legal moves rather than the cards: a legal Turn comes first, then plays, then
    // Try, and when none of them is legal only taking the pile is left.
    if (legal_any<Turn>()) return said("skitgubbe.your_blind");
    if (legal_any<Play>()) {
        const auto own = v.own();
        // The viewer's own last pile was cleared without being taken and nothing lies on the
        // table, so the same player is on turn again and gets a different prompt from an ordinary
        // lead.
        if (v.last_pile && !v.last_pile->taken && own && v.pile.empty() && v.last_pile->seat == *own)
            return said("skitgubbe.again");
        if (!v.pile.empty()) return said("skitgubbe.play_or_take");
        return said("skitgubbe.your_lead");
    }
    if (legal_any<Try>()) return said("skitgubbe.try_or_take");
    return said("skitgubbe.only_take");
}

QString SkitgubbeTable::headline() const {
    const View* shown = shown_view();
    if (!shown) return said("skitgubbe.title");
    const View& v = *shown;
    const auto own = v.own();
    switch (v.phase) {
    case Phase::Over:
        if (!v.loser_seat) return said("skitgubbe.stuck");
        if (live() && own && *v.loser_seat == *own) return said("skitgubbe.you_lost");
        return said("skitgubbe.lost", {{"name", u8(name(*v.loser_seat))}});
    case Phase::Playing: {
        // A finished choice outranks the turn line, so the headline changes as soon as the lifted
        // cards form a legal play. During a replay chosen() finds nothing, and the line falls
        // through to naming the player on turn.
        const auto choice = chosen();
        if (choice && choice->is<Turn>()) return cards::trick::confirm();
        if (choice && choice->is<Play>()) return said("skitgubbe.lifted");
        if (live() && own && v.turn_seat == *own) return on_turn_line(v);
        if (live() && own && v.is_out(*own)) return said("skitgubbe.you_are_out");
        return said("skitgubbe.turn", {{"name", u8(name(v.turn_seat))}});
    }
    case Phase::Swapping:
        if (!live() || !own) return said("skitgubbe.swapping");
        if (v.is_ready(*own)) return said("skitgubbe.waiting");
        return said("skitgubbe.swap");
    }
    return said("skitgubbe.title");
}

std::vector<protocol::Action> SkitgubbeTable::actions() const {
    std::vector<protocol::Action> out;
    if (is_legal(Move{Ready{}})) out.push_back({said("skitgubbe.ready"), "ready", protocol::Weight::Main});
    if (const auto choice = chosen()) {
        if (choice->is<Turn>()) {
            out.push_back({said("skitgubbe.turn_card"), "play", protocol::Weight::Main});
        } else if (const auto* play = choice->as<Play>()) {
            const std::size_t n = play->cards.size();
            const std::string_view key = n == 1   ? "skitgubbe.play.one"
                                         : n == 2 ? "skitgubbe.play.two"
                                         : n == 3 ? "skitgubbe.play.three"
                                                  : "skitgubbe.play.four";
            // The guard keeps front() from being called on an empty list, which would be undefined
            // behaviour.
            const std::string rank = play->cards.empty() ? std::string() : cards::rank(play->cards.front().rank);
            out.push_back({said(key, {{"rank", rank}}), "play", protocol::Weight::Main});
        }
    }
    const bool can_try = is_legal(Move{Try{}});
    if (can_try) out.push_back({said("skitgubbe.try"), "try", protocol::Weight::Main});
    if (is_legal(Move{Take{}})) {
        // Taking the pile is the main button only when nothing else can be done; beside a Try, a
        // play or a turn it steps back to normal weight.
        const bool other = can_try || legal_any<Play>() || legal_any<Turn>();
        out.push_back({said("skitgubbe.take"), "take", other ? protocol::Weight::Normal : protocol::Weight::Main});
    }
    return out;
}

void SkitgubbeTable::act(std::string_view id) {
    std::optional<Move> move;
    const auto if_legal = [&](Move m) -> std::optional<Move> {
        if (is_legal(m)) return m;
        return std::nullopt;
    };
    // An id that is unknown, or no longer legal by the time it arrives, leaves move empty, and
    // answer() then only redraws. "play" needs no check here because chosen() returns only legal
    // moves.
    if (id == "ready") move = if_legal(Move{Ready{}});
    else if (id == "play") move = chosen();
    else if (id == "try") move = if_legal(Move{Try{}});
    else if (id == "take") move = if_legal(Move{Take{}});
    answer(std::move(move));
}

std::vector<protocol::Tag> SkitgubbeTable::tags() const {
    const View* shown = shown_view();
    if (!shown) return {};
    std::vector<protocol::Tag> out;
    if (shown->phase == Phase::Swapping) out.push_back({said("skitgubbe.swapping"), protocol::Tone::Plain});
    if (shown->stock > 0)
        out.push_back({said("skitgubbe.stock", {{"count", std::to_string(shown->stock)}}), protocol::Tone::Plain});
    if (shown->gone > 0)
        out.push_back({said(morvane_kit::text::counted("skitgubbe.gone", shown->gone),
                            {{"count", std::to_string(shown->gone)}}),
                       protocol::Tone::Plain});
    return out;
}

std::optional<protocol::Standings> SkitgubbeTable::standings() const {
    const View* shown = shown_view();
    if (!shown) return std::nullopt;
    protocol::Standings out;
    for (const auto held : shown->cards) out.totals.push_back(morvane_kit::text::widened(held));
    out.total_label = said("skitgubbe.standings.left");
    out.plain = true;
    return out;
}

std::optional<morvane_kit::MarkLook> SkitgubbeTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

std::optional<QString> SkitgubbeTable::player_detail(protocol::Seat seat) const {
    const View* shown = shown_view();
    if (!shown) return std::nullopt;
    const View& v = *shown;
    // Tested before is_out() and the phase, so that the losing seat gets its own wording instead
    // of a count of cards.
    if (v.phase == Phase::Over && (v.loser_seat ? *v.loser_seat == seat : !v.is_out(seat)))
        return said("skitgubbe.detail.skitgubbe");
    if (v.is_out(seat)) return said("skitgubbe.detail.out");
    if (v.phase == Phase::Swapping) return said(v.is_ready(seat) ? "skitgubbe.detail.ready" : "skitgubbe.detail.swapping");
    return said("skitgubbe.detail.holding", {{"cards", std::to_string(v.held(seat))},
                                             {"up", std::to_string(v.up_count(seat))},
                                             {"down", std::to_string(v.down_count(seat))}});
}

cards::trick::SeatLabel SkitgubbeTable::label(const View& v, Seat seat) const {
    const QString who = name(seat);
    const std::optional<QString> out =
        v.is_out(seat) ? std::optional<QString>(said("skitgubbe.detail.out")) : std::nullopt;
    switch (v.phase) {
    case Phase::Over:
        if (v.loser_seat ? *v.loser_seat == seat : !v.is_out(seat))
            return cards::trick::seat_label(seat, who, said("skitgubbe.detail.skitgubbe"), false, INK);
        if (seat < v.cards.size()) return cards::trick::winner_label(seat, who, INK);
        return cards::trick::seat_label(seat, who, out, false, INK);
    case Phase::Playing:
        return cards::trick::seat_label(seat, who, out, seat == v.turn_seat, INK);
    case Phase::Swapping: {
        std::optional<QString> detail = out;
        if (!detail && v.is_ready(seat)) detail = said("skitgubbe.detail.ready");
        // The flag that marks the player on turn during play marks each seat not yet ready here,
        // since several players can be awaited at once while swapping.
        return cards::trick::seat_label(seat, who, detail, !v.is_ready(seat), INK);
    }
    }
    return cards::trick::seat_label(seat, who, std::nullopt, false, INK);
}

// ---- choices

std::optional<Move> SkitgubbeTable::chosen() const {
    // A selected face-down slot comes before lifted cards. A selected face-up slot is only half of
    // a swap, so it never counts as a choice by itself.
    if (selection_ && selection_->down) {
        const Move turn{Turn{selection_->slot}};
        if (is_legal(turn)) return turn;
        return std::nullopt;
    }
    if (!lifted_.empty()) return play_of(legal(), lifted_);
    return std::nullopt;
}

// A single click lifts or lowers a card and returns nothing; a double click returns the play to
// send. A card outside the legal plays clears the whole choice.
std::optional<Move> SkitgubbeTable::pick(const Card& card, int clicks) {
    selection_.reset();
    if (!in_play(card)) {
        lifted_.clear();
        return std::nullopt;
    }
    if (clicks <= 1) {
        if (contains(lifted_, card)) {
            std::erase(lifted_, card);
        } else {
            // Only cards of one rank stay lifted together. With two sevens up, a third seven joins
            // them, while a nine puts both down and is lifted alone.
            std::erase_if(lifted_, [&](const Card& c) { return c.rank != card.rank; });
            lifted_.push_back(card);
        }
        return std::nullopt;
    }
    // The clicked card is left out of the loop and added once at the end, because a preceding
    // single click may have either lifted or lowered it. With two sevens up, double-clicking one
    // of them therefore still tries both.
    std::vector<Card> candidate;
    for (const auto& c : lifted_)
        if (c.rank == card.rank && c != card) candidate.push_back(c);
    candidate.push_back(card);
    if (auto play = play_of(legal(), candidate)) return play;
    // When the lifted group is not a legal play, the double click falls back to this card alone,
    // if that is legal.
    const Card one[] = {card};
    for (const auto& move : legal())
        if (const auto* play = move.as<Play>(); play && std::ranges::equal(play->cards, one)) return move;
    return std::nullopt;
}

std::optional<Move> SkitgubbeTable::on_hand(const Card& card, int clicks) {
    if (!legal_any<Swap>()) return pick(card, clicks);
    // A swap takes one hand card and one face-up slot, in either order. Here the slot came first
    // and the hand card completes it; click_up() handles the reverse. The click count plays no
    // part while swapping.
    if (selection_ && !selection_->down) {
        const std::uint64_t slot = selection_->slot;
        selection_.reset();
        if (!view_) return std::nullopt;
        const auto at = index_in(view_->hand, card);
        if (!at) return std::nullopt;
        // The index is the card's place in view_->hand, not in the drawn order that clickHand()
        // uses. For the second card of that hand and slot 2 the move is Swap{1, 2}.
        const Move swap{Swap{*at, slot}};
        if (is_legal(swap)) return swap;
        return std::nullopt;
    }
    if (lifted_.size() == 1 && lifted_.front() == card) lifted_.clear();
    else lifted_ = {card};
    return std::nullopt;
}

// Takes the move by value, since moves_, where it may have come from, is emptied before sending.
// An empty move sends nothing and keeps the choice.
void SkitgubbeTable::answer(std::optional<Move> move) {
    if (move) {
        // Emptied before the signal goes out, so a second click, or a call made while the signal
        // is handled, finds no legal move and cannot send twice for one position.
        moves_.clear();
        moves_.shrink_to_fit();
        lifted_.clear();
        selection_.reset();
        emit_played(encode(*move), false);
    }
    notify();
}

void SkitgubbeTable::play_choice(const protocol::Choice& choice) {
    // The handle passes only a current legal move; it still leaves once per position.
    auto move = decode_move(choice.value);
    if (!move || !is_legal(*move)) return;
    answer(std::move(*move));
}

void SkitgubbeTable::click_up(std::uint64_t slot, int clicks) {
    const View* shown = shown_view();
    // The slot bound has to be checked before it indexes the face-up cards below.
    if (!live() || !shown || !shown->own() || slot >= 3) return;
    const auto card = shown->face_up(*shown->own())[slot];
    if (!card) return;
    if (legal_any<Swap>()) {
        if (lifted_.size() == 1) {
            const Card held = lifted_.front();
            // Lowered whether or not the swap turns out to be legal, so a refused swap starts
            // afresh.
            lifted_.clear();
            std::optional<Move> move;
            if (view_)
                if (const auto at = index_in(view_->hand, held))
                    if (const Move swap{Swap{*at, slot}}; is_legal(swap)) move = swap;
            answer(std::move(move));
            return;
        }
        // No hand card is waiting, so the slot is remembered for on_hand() to complete. A second
        // click on the same slot takes it back.
        const Selection here{false, slot};
        if (selection_ == here) selection_.reset();
        else selection_ = here;
        answer(std::nullopt);
        return;
    }
    answer(pick(*card, clicks));
}

void SkitgubbeTable::click_down(std::uint64_t slot, int clicks) {
    // Turning a hidden card and playing known cards exclude each other, so lifted cards go down
    // first; pick() drops the selection in the same way.
    lifted_.clear();
    const Move turn{Turn{slot}};
    if (!is_legal(turn)) {
        selection_.reset();
        answer(std::nullopt);
        return;
    }
    // One click selects the slot and brings up the button that confirms it, and another single
    // click on it deselects. A double click sends the turn at once.
    if (clicks <= 1) {
        const Selection here{true, slot};
        if (selection_ == here) selection_.reset();
        else selection_ = here;
        answer(std::nullopt);
        return;
    }
    answer(turn);
}

// Passing 2 clicks makes a drop in play send at once, together with lifted cards of the same rank
// when that is legal. While swapping it acts like any other click on the held card.
void SkitgubbeTable::dropped(const Card& held) { answer(on_hand(held, 2)); }

void SkitgubbeTable::press_felt() {
    // With nothing to drop, a press on the felt causes no redraw.
    if (lifted_.empty() && !selection_) return;
    lifted_.clear();
    selection_.reset();
    notify();
}

void SkitgubbeTable::clickHand(int index, int count) {
    // The index comes from the drawn hand and may be out of date after a redraw, so it is checked
    // against the current order before use.
    if (index < 0 || static_cast<std::size_t>(index) >= hand_order_.size()) return;
    answer(on_hand(hand_order_[static_cast<std::size_t>(index)], count));
}

void SkitgubbeTable::clickUp(int slot, int count) {
    // Only a card drawn as usable takes clicks.
    if (slot < 0 || slot >= 3 || !board_.cells[static_cast<std::size_t>(slot)].up_clickable) return;
    click_up(static_cast<std::uint64_t>(slot), count);
}

void SkitgubbeTable::clickDown(int slot, int count) {
    // No upper bound is needed, because click_down() goes on only when a legal Turn names this
    // very slot. The negative check must come before the cast, which would turn -1 into a huge
    // slot number.
    if (slot < 0 || !live()) return;
    click_down(static_cast<std::uint64_t>(slot), count);
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    // The handle owns the table, which is made without a QObject parent, so nothing else deletes
    // it. The table keeps a reference to context, which must therefore outlive the handle.
    return std::make_unique<protocol::TableHandle>(std::make_unique<SkitgubbeTable>(context));
}

}  // namespace skitgubbe::view
