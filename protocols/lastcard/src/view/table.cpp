/*
 * Holds the state of the table between positions and turns clicks, drops and buttons into moves.
 * show() stores the live view with its legal moves, while replay() lays a past view over it
 * without touching them; shown_view() picks between the two. Lifted cards are kept as ids in the
 * order they were lifted, and the move list decides which may be lifted together. Moves leave
 * through send(), which checks the list again and then empties it, so nothing more goes out until
 * show() brings new moves.
 */
#include "protocols/lastcard/src/view/table.h"

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "protocols/lastcard/src/lib/texts.h"

namespace lastcard::view {

namespace {

using protocol::Weight;

bool holds(const Ids& ids, std::uint32_t id) { return std::ranges::find(ids, id) != ids.end(); }

Ids without(const Ids& ids, std::uint32_t id) {
    Ids out;
    for (const auto i : ids)
        if (i != id) out.push_back(i);
    return out;
}

// Takes the ids by value, so the caller's set stays as it was. The new id goes last, which keeps
// the order of lifting.
Ids with(Ids ids, std::uint32_t id) {
    ids.push_back(id);
    return ids;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string joined_names(const std::vector<std::uint64_t>& seats, const Names& name) {
    std::string out;
    for (const auto seat : seats) out += (out.empty() ? "" : ", ") + name(seat);
    return out;
}

}  // namespace

// The lifted set after a click. With 3 and 5 lifted, a click on 5 leaves 3 if that alone is still
// joinable, otherwise nothing. A click on 7 gives 3, 5, 7 if they join, else 7 alone, else an
// empty set.
Ids pick(const Ids& lifted, std::uint32_t card, const std::vector<Move>& moves) {
    const Ids rest = without(lifted, card);
    if (holds(lifted, card)) return joinable(moves, rest) ? rest : Ids{};
    const Ids grown = with(rest, card);
    if (!rest.empty() && joinable(moves, grown)) return grown;
    if (joinable(moves, {card})) return {card};
    return {};
}

// The set a drag carries. With 3 and 5 lifted, dragging 5 takes both; dragging 7 takes all three
// if they join, else 7 alone. Unlike pick() it never comes back empty and does not check a lone
// card against the moves, so callers must do that.
Ids dragged(const Ids& lifted, std::uint32_t card, const std::vector<Move>& moves) {
    if (holds(lifted, card)) return lifted;
    if (!lifted.empty()) {
        const Ids grown = with(without(lifted, card), card);
        if (joinable(moves, grown)) return grown;
    }
    return {card};
}

LastCardTable::LastCardTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock) {
    namespace drag = morvane_kit::drag;
    // Starting a drag changes nothing: the look under the pointer shows the set.
    carrier_ = drag::carry_held<Card>(this, [](LastCardTable&, const Card&, QPointF) {});
    // The pile lights for the cards that may go down now; every drop is heard.
    discard_ = drag::landing<Card, int>(
        this, [this](const Card& card, const int&) { return holds(open_cards(), card.id); },
        [](LastCardTable& t, const Card& card, const int&) { t.dropped(card.id); });
    // A change in the context, such as a setting, refreshes the table without a new position.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into a member, so it holds only until the next show() or replay() replaces
// that view.
const View* LastCardTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

// Reads the live view even during a replay, and gives nothing for an onlooker, whose seat is
// missing or negative.
std::optional<std::uint64_t> LastCardTable::own_seat() const {
    if (!view_ || !view_->seat || *view_->seat < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*view_->seat);
}

bool LastCardTable::my_turn() const {
    const auto seat = own_seat();
    // view_ can be read without a check here, because own_seat() has a value only when there is a
    // live view.
    return !replayed_ && seat && *seat == view_->turn_seat;
}

// The card belongs to the live view's hand, so the pointer must not be kept across show().
const Card* LastCardTable::in_hand(std::uint32_t id) const {
    if (!view_) return nullptr;
    const auto found = std::ranges::find(view_->hand, id, &Card::id);
    return found == view_->hand.end() ? nullptr : &*found;
}

std::string LastCardTable::name(std::uint64_t seat) const {
    if (position_ && seat < position_->names.size()) return position_->names[seat];
    return text_now("last_card.unknown_player");
}

bool LastCardTable::several() const {
    if (!position_ || !position_->options.is_object()) return false;
    const auto found = position_->options.find("several");
    // A missing option, or one that is not a boolean, counts as false.
    return found != position_->options.end() && found->is_boolean() && found->get<bool>();
}

protocol::Shown LastCardTable::show(protocol::Position position) {
    notify();
    auto read = decode_view(position.state);
    // A state that does not read returns here, before the moves, lifted cards or view change, so
    // the earlier table stays usable.
    if (!read) return std::unexpected(q(read.error()));
    // The moves are replaced first because the checks on the lifted cards below must use the new
    // list.
    moves_ = legal_moves(position.moves);
    drop_more_ = false;
    not_together_ = false;
    // A card just drawn that fits is lifted for the player, replacing what was lifted before.
    // Otherwise the old set survives only if the new moves still allow it.
    if (read->drawn && fits(moves_, {read->drawn->id})) lifted_ = {read->drawn->id};
    else if (!joinable(moves_, lifted_)) lifted_.clear();
    position_ = std::move(position);
    view_ = std::move(*read);
    return {};
}

// Without a step the live table returns as it was, since a replay never changes view_, moves_ or
// lifted_. A step that does not read reports its error and leaves the current replay in place.
protocol::Shown LastCardTable::replay(std::optional<protocol::Past> past) {
    notify();
    if (!past) {
        replayed_.reset();
        return {};
    }
    auto read = decode_view(past->state);
    if (!read) return std::unexpected(q(read.error()));
    QString text = q(view::caption(*read, past->names));
    replayed_ = Replayed{std::move(*read), std::move(text)};
    return {};
}

QString LastCardTable::caption() const { return replayed_ ? replayed_->text : QString(); }

QString LastCardTable::turn_text() const {
    // Needs a live or replayed view; headline() calls this only once it knows there is one.
    const View& v = *shown_view();
    return q(text_now("last_card.turn", {{"name", name(v.turn_seat)}}));
}

// The order of the tests is the priority: winners come before the turn, and hints about cards are
// reached only on the player's own live turn. A replayed step names just the winners or the seat
// to play.
QString LastCardTable::headline() const {
    const auto names = [this](std::uint64_t seat) { return name(seat); };
    if (replayed_) {
        const View& v = replayed_->view;
        if (!v.winner_seats.empty())
            return q(text_now("last_card.won", {{"names", joined_names(v.winner_seats, names)}}));
        return turn_text();
    }
    if (!view_) return q(text_now("last_card.title"));
    const View& v = *view_;
    const auto seat = own_seat();
    if (v.winner_seats.size() == 1 && seat && v.winner_seats.front() == *seat)
        return q(text_now("last_card.you_won"));
    if (!v.winner_seats.empty())
        return q(text_now("last_card.won", {{"names", joined_names(v.winner_seats, names)}}));
    if (!my_turn()) return turn_text();
    // The flag alone is not enough: the hint shows only while some card in the hand can still join
    // the lifted ones.
    if (drop_more_ && more()) return q(text_now("last_card.drop_more"));
    if (v.drawn) return q(text_now("last_card.drawn", {{"card", card_name(*v.drawn)}}));
    if (v.draws_left == 1 || v.draws_left == 2) return q(counting("last_card.draw_again", v.draws_left));
    if (v.owed > 0)
        return q(counting(playable(moves_).empty() ? "last_card.owed" : "last_card.owed_answer", v.owed));
    if (const auto one = lifted_card(); one && one->wild()) return q(text_now("last_card.name_colour"));
    if (not_together_) return q(text_now(several() ? "last_card.not_together" : "last_card.one_at_a_time"));
    if (more()) return q(text_now("last_card.lift_more"));
    if (!v.in_play()) return q(text_now("last_card.your_turn_any"));
    if (listed(Move::pass(), moves_)) return q(text_now("last_card.your_turn_pass"));
    if (playable(moves_).empty() && listed(Move::draw(), moves_)) return q(text_now("last_card.your_turn_draw"));
    return q(text_now("last_card.your_turn"));
}

std::vector<protocol::Action> LastCardTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    const auto cards = lifted_cards();
    if (const auto play = chosen("play")) {
        const Play& p = *play->as_play();
        // The button names the card that ends up on top, taken from the move itself, as the play
        // may order the cards differently from the lifting.
        const std::uint32_t last = p.then.empty() ? p.card : p.then.back();
        const auto found = std::ranges::find(cards, last, &Card::id);
        if (cards.size() > 1 && found != cards.end()) {
            out.push_back({q(counting("last_card.play_several", cards.size(), {}, card_name(*found))), "play",
                           Weight::Main});
        } else if (cards.size() == 1 && !cards.front().wild()) {
            out.push_back({q(text_now("last_card.play", {{"card", card_name(cards.front())}})), "play", Weight::Main});
        }
    }
    // Fixed before the buttons below are added, so draw, keep and pass share one weight: main when
    // there is no play button, normal beside one.
    const Weight plain = out.empty() ? Weight::Main : Weight::Normal;
    QString draw = q(text_now("last_card.draw"));
    if (view_ && view_->owed > 0) draw = q(counting("last_card.draw_owed", view_->owed));
    else if (view_ && (view_->draws_left == 1 || view_->draws_left == 2))
        draw = q(counting("last_card.draw_more", view_->draws_left));
    if (listed(Move::draw(), moves_)) out.push_back({draw, "draw", plain});
    if (listed(Move::keep(), moves_)) out.push_back({q(text_now("last_card.keep")), "keep", plain});
    if (listed(Move::pass(), moves_)) out.push_back({q(text_now("last_card.pass")), "pass", plain});
    if (listed(Move::resign(), moves_)) out.push_back({q(text_now("last_card.resign")), "resign", Weight::Quiet});
    return out;
}

void LastCardTable::act(std::string_view name) {
    if (auto move = chosen(name)) send(*move);
    notify();
}

// At most two lines: the summary of the finished hand first, if a new one has just been turned up
// and nobody has won yet, then the last event. Empty texts are left out, and a replay shows
// neither.
std::vector<protocol::Tag> LastCardTable::tags() const {
    std::vector<protocol::Tag> out;
    if (replayed_ || !view_ || !view_->last) return out;
    const auto names = [this](std::uint64_t seat) { return name(seat); };
    const View& v = *view_;
    if (v.last->kind == "turned" && v.hands_played > 0 && v.winner_seats.empty())
        if (auto summary = dealt_again(v, names); !summary.empty()) out.push_back({q(summary)});
    if (auto line = described(*v.last, names); !line.empty()) out.push_back({q(line)});
    return out;
}

std::optional<protocol::Standings> LastCardTable::standings() const {
    const View* v = shown_view();
    if (!v) return std::nullopt;
    protocol::Standings out;
    // Points are shown as soon as the view has totals; otherwise the number of cards left in each
    // hand stands in for them.
    const bool points = !v->totals.empty();
    for (const auto value : points ? v->totals : v->hands)
        out.totals.push_back(morvane_kit::text::widened(value));
    out.total_label = q(text_now(points ? "last_card.standings.points" : "last_card.standings.left"));
    out.plain = true;
    return out;
}

std::optional<QString> LastCardTable::player_detail(protocol::Seat seat) const {
    const View* v = shown_view();
    if (!v) return std::nullopt;
    std::string base;
    if (std::ranges::find(v->winner_seats, seat) != v->winner_seats.end()) base = text_now("last_card.detail_won");
    else if (seat < v->out.size() && v->out[seat]) base = text_now("last_card.detail_out");
    else if (seat >= v->hands.size()) return std::nullopt;
    else if (v->hands[seat] == 1) base = text_now("last_card.detail_one");
    else base = counting("last_card.detail", v->hands[seat]);
    if (seat < v->totals.size()) base += " · " + counting("last_card.points", v->totals[seat]);
    return q(base);
}

void LastCardTable::fit(float width, float height) { size_ = {width, height}; }

// The 32 of padding is taken off before the limits and added back after. A width of 1500 gives
// 1200 + 32 = 1232, while 900 stays 900.
std::optional<float> LastCardTable::wide() const { return std::clamp(size_.first - 32.0f, 0.0f, 1200.0f) + 32.0f; }

void LastCardTable::recent(const std::vector<protocol::Past>& pasts) {
    // The top card may be among these; piles() takes it out when drawing.
    missed_ = view::missed(pasts);
    notify();
}

void LastCardTable::play_choice(const protocol::Choice& choice) {
    // A value that does not decode is ignored, and send() drops a move that is not listed.
    if (auto move = decode_move(choice.value)) send(*move);
}

void LastCardTable::lift(std::uint32_t card, int clicks) {
    drop_more_ = false;
    if (replayed_) return;
    const auto previous = last_lift_;
    last_lift_ = card;
    const Ids before = lifted_;
    // The second click of a double click would put the card down again, so it is ignored if it
    // hits the same card. A quick click on a different card also arrives with a count of 2 but
    // still counts.
    if (clicks >= 2 && previous == card) return;
    lifted_ = pick(before, card, moves_);
    // Compares with the set before the click, so lifted_ must not be overwritten without keeping
    // the copy in before.
    not_together_ = parted(before, card, lifted_);
}

// Decides what a drop on the pile means. In a replay it goes to lift(), which changes no lifted
// cards; a set that had to part leaves only a hint; a wild card or a set without a play is treated
// as a click. What remains is a complete play, which is held back or sent.
void LastCardTable::dropped(std::uint32_t card) {
    const Ids set = dragged(lifted_, card, moves_);
    const Card* held = in_hand(card);
    if (replayed_) {
        lift(card);
    } else if (parted(lifted_, card, set)) {
        not_together_ = true;
    } else if (held && held->wild()) {
        lift(card);
    } else if (const auto play = play_of(moves_, set); !play) {
        // The play is legal, but another card could still join, so the set is lifted and the
        // headline asks for more instead of sending at once.
        lift(card);
    } else if (view_ && grows(set)) {
        lifted_ = set;
        drop_more_ = true;
        not_together_ = false;
    } else {
        send(*play);
    }
    notify();
}

// Turns a button or colour name into a move, or nothing if it is unknown, not listed, or a replay
// is shown.
std::optional<Move> LastCardTable::chosen(std::string_view name) const {
    if (replayed_) return std::nullopt;
    std::optional<Move> asked;
    const auto cards = lifted_cards();
    if (name == "play") {
        // Wild cards are refused here because their play needs a colour; it comes through the
        // colour branch below.
        if (std::ranges::none_of(cards, &Card::wild)) asked = play_of(moves_, lifted_);
    } else if (name == "draw") {
        asked = Move::draw();
    } else if (name == "keep") {
        asked = Move::keep();
    } else if (name == "pass") {
        asked = Move::pass();
    } else if (name == "resign") {
        asked = Move::resign();
    } else if (const auto colour = colour_named(name)) {
        // Both sizes are checked because lifted_cards() skips ids that are no longer in the hand.
        if (lifted_.size() == 1 && cards.size() == 1 && cards.front().wild())
            asked = Move::play(cards.front().id, {}, *colour);
    }
    if (asked && listed(*asked, moves_)) return asked;
    return std::nullopt;
}

// The argument must not refer into moves_, since it is encoded after the list has been cleared.
void LastCardTable::send(const Move& move) {
    if (replayed_ || !listed(move, moves_)) return;
    // With the list empty, a second click before the next show() finds no listed move and sends
    // nothing.
    moves_.clear();
    lifted_.clear();
    drop_more_ = false;
    emit_played(encode(move), false);
}

std::vector<Card> LastCardTable::lifted_cards() const {
    std::vector<Card> out;
    for (const auto id : lifted_)
        if (const Card* card = in_hand(id)) out.push_back(*card);
    return out;
}

std::optional<Card> LastCardTable::lifted_card() const {
    const auto cards = lifted_cards();
    if (cards.size() != 1) return std::nullopt;
    return cards.front();
}

// False when nothing is lifted, so more() asks only about adding to a set already begun.
bool LastCardTable::joins(std::uint32_t card) const {
    if (lifted_.empty() || holds(lifted_, card)) return false;
    return joinable(moves_, with(lifted_, card));
}

bool LastCardTable::more() const {
    if (replayed_ || !view_) return false;
    return std::ranges::any_of(view_->hand, [&](const Card& c) { return joins(c.id); });
}

// The cards that respond now: those playable at once, then those that can join the lifted set or
// begin one of their own. The test on out keeps an id from being added twice.
Ids LastCardTable::open_cards() const {
    if (replayed_) return {};
    Ids out = playable(moves_);
    if (!view_) return out;
    for (const auto& card : view_->hand)
        if (!holds(out, card.id) && (joins(card.id) || joinable(moves_, {card.id}))) out.push_back(card.id);
    return out;
}

// Like more(), but for a set that need not be lifted yet, as dropped() asks before it changes
// lifted_.
bool LastCardTable::grows(const Ids& set) const {
    if (!view_) return false;
    return std::ranges::any_of(view_->hand, [&](const Card& h) {
        return !holds(set, h.id) && joinable(moves_, with(set, h.id));
    });
}

// Tries the wild card alone in each of the four colours and keeps those whose play is listed.
std::vector<Colour> LastCardTable::named(const Card& wild) const {
    std::vector<Colour> out;
    if (replayed_) return out;
    for (const auto colour : {Colour::orange, Colour::teal, Colour::plum, Colour::lime})
        if (listed(Move::play(wild.id, {}, colour), moves_)) out.push_back(colour);
    return out;
}

// The handle owns the table, while the context is only referred to and must outlive it.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<LastCardTable>(context));
}

}  // namespace lastcard::view
