/*
 * Turns each position from the game into a view and a list of legal moves, offers those moves as
 * buttons or playable cards, and sends the chosen one back. show() fills the state, actions()
 * names a button for each offered move, and act() finds the move again by rebuilding the same
 * buttons. Card clicks, drops and keys go through click() instead, and both paths end in send(),
 * which empties the legal list. A replayed step replaces the live view on screen and blocks play
 * while it lasts. Most changes end in notify(), whose settle() hook redraws the board before
 * listeners hear of it.
 */
#include "protocols/king/src/view/table.h"

#include <algorithm>
#include <numeric>

#include "cards/faces.h"
#include "cards/trick_table.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/settings/store.h"
#include "protocols/king/src/lib/texts.h"
#include "protocols/king/src/settings/settings.h"

namespace king::view {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A trump choice: a Choose that names its trump.
const Choose* trump_choice(const Move& move) {
    // A Choose that asks for the auction has no trump and gives null here, so the direction filter
    // in offered() leaves it alone.
    const auto* choose = std::get_if<Choose>(&move);
    return choose && choose->trump ? choose : nullptr;
}

// Direction::None matches neither kind, which keeps the trump buttons hidden until a direction is
// picked.
bool matches(const Choose& choose, Direction direction) {
    return (direction == Direction::Up && !choose.down) || (direction == Direction::Down && choose.down);
}

// The three arrays run in parallel. "hearts" is at index 2 and gives "choose_hearts" or
// "trump_hearts", while an unknown trump gives an empty view and so no button. The views point at
// string literals, so they outlive the local arrays.
std::string_view trump_id(std::string_view trump, bool choose) {
    constexpr std::string_view names[] = {"none", "spades", "hearts", "diamonds", "clubs"};
    constexpr std::string_view chooses[] = {"choose_none", "choose_spades", "choose_hearts", "choose_diamonds",
                                            "choose_clubs"};
    constexpr std::string_view trumps[] = {"trump_none", "trump_spades", "trump_hearts", "trump_diamonds",
                                           "trump_clubs"};
    for (std::size_t i = 0; i < 5; ++i)
        if (names[i] == trump) return choose ? chooses[i] : trumps[i];
    return {};
}

bool all_zero(const Fours& fours) { return std::all_of(fours.begin(), fours.end(), [](auto n) { return n == 0; }); }

}  // namespace

// The name in each Action is what act() later compares, so within one set of offered moves the
// names must be distinct.
std::optional<protocol::Action> offer(const Move& move) {
    using protocol::Weight;
    if (const auto* choose = std::get_if<Choose>(&move)) {
        // The name leaves out the direction: hearts up and hearts down both become
        // "choose_hearts". Callers must first narrow the moves to one direction with offered(), or
        // the wrong one could be matched.
        if (choose->trump) {
            const auto id = trump_id(*choose->trump, true);
            if (id.empty()) return std::nullopt;
            return protocol::Action{q(trump_name(*choose->trump)), id, Weight::Normal};
        }
        if (choose->auction.value_or(false))
            return protocol::Action{q(text_now("king.auction")), "choose_auction", Weight::Main};
        return std::nullopt;
    }
    if (const auto* bid = std::get_if<BidMove>(&move)) {
        static constexpr std::string_view ups[] = {"bid_1", "bid_2", "bid_3", "bid_4",
                                                   "bid_5", "bid_6", "bid_7", "bid_8"};
        static constexpr std::string_view downs[] = {"bid_down_1", "bid_down_2"};
        // The range check guards the array index. A bid of 8 up reads ups[7], and a bid outside 1
        // to 8 up or 1 to 2 down gets no button.
        if (!bid->down && bid->tricks >= 1 && bid->tricks <= 8)
            return protocol::Action{q(bid_name(bid->tricks, false)), ups[bid->tricks - 1], Weight::Normal};
        if (bid->down && bid->tricks >= 1 && bid->tricks <= 2)
            return protocol::Action{q(bid_name(bid->tricks, true)), downs[bid->tricks - 1], Weight::Normal};
        return std::nullopt;
    }
    if (std::holds_alternative<Pass>(move)) return protocol::Action{q(text_now("king.pass")), "pass", Weight::Quiet};
    if (std::holds_alternative<Accept>(move))
        return protocol::Action{q(text_now("king.accept")), "accept", Weight::Main};
    if (std::holds_alternative<Refuse>(move))
        return protocol::Action{q(text_now("king.refuse")), "refuse", Weight::Normal};
    if (std::holds_alternative<Ultimatum>(move))
        return protocol::Action{q(text_now("king.ultimatum")), "ultimatum", Weight::Normal};
    if (std::holds_alternative<Decline>(move))
        return protocol::Action{q(text_now("king.decline")), "decline", Weight::Quiet};
    if (const auto* trump = std::get_if<Trump>(&move)) {
        const auto id = trump_id(trump->trump, false);
        if (id.empty()) return std::nullopt;
        return protocol::Action{q(trump_name(trump->trump)), id, Weight::Normal};
    }
    // Card plays and resigning end up here without a button: cards are played from the board, and
    // actions() adds resigning itself.
    return std::nullopt;
}

QString call_name(bool portuguese) { return portuguese ? q(std::string(CALL)) : q(text_now("king.ultimatum")); }

KingTable::KingTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), now_(clock.now()) {
    namespace drag = morvane_kit::drag;
    // The setting is cached in portuguese_ for the labels and names, so the store observer below
    // has to refresh it before it notifies.
    portuguese_ = morvane_kit::settings::toggle(settings::PORTUGUESE_NAMES, context_);
    // A card dropped anywhere on the middle row is a double click on it; the centre only
    // lights, so that a drop on the trick reaches the row.
    const auto drops = cards::table::drops<Card>(
        this, [](KingTable& t, const Card& card) { t.click(card, 2); }, false, cards::table::Areas::Row);
    carrier_ = drops.carrier;
    middle_ = drops.row;
    centre_light_ = drag::lit_while_carried<Card, int>(this, [](const Card&, const int&) { return true; });
    settings_ = context_.globals().observe<morvane_kit::settings::Store>(this, [this] {
        portuguese_ = morvane_kit::settings::toggle(settings::PORTUGUESE_NAMES, context_);
        notify();
    });
    // Other changes in the context, beyond the settings store, also lead to a fresh drawing.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// Callers must handle null, which they get when there is no view to show.
const View* KingTable::shown_view() const { return cards::table::shown(replayed_, view_); }

protocol::Shown KingTable::show(protocol::Position position) {
    notify();
    auto read = read_view(position.state);
    // The pick and the direction referred to the old list of moves, so they are dropped together
    // with it.
    legal_ = legal_moves(position.moves);
    picked_.reset();
    direction_ = Direction::None;
    // Copied now because position is moved away on the next line, while finished_.see() still
    // needs the id further down.
    const std::string game = position.game_id;
    position_ = std::move(position);
    // A state that can't be read ends here with the error text. By then the moves and the position
    // are the new ones, but view_, the fades and the held trick are still those from before.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    const bool moving = morvane_kit::settings::moving(context_);
    // Cards on the table fade in only with motion on and no replay on screen. With motion off the
    // fades are cleared as well, so none keeps running.
    appear_.follow(cards::table::placed(*view_), moving && !replayed_, clock_.now());
    if (!moving) appear_.clear();
    finished_ = finished_.see(game, view_->last_trick, settings::FINISHED_TRICK, context_);
    return {};
}

// Only choices that name a trump count. An auction choice has no direction and can't make this
// true.
bool KingTable::split() const {
    bool up = false, down = false;
    for (const auto& move : legal_)
        if (const auto* choose = trump_choice(move)) (choose->down ? down : up) = true;
    return up && down;
}

// The player's own pick counts only when both directions are listed. If only down choices are
// listed the answer is Down without asking, whatever direction_ holds.
Direction KingTable::effective() const {
    bool up = false, down = false;
    for (const auto& move : legal_)
        if (const auto* choose = trump_choice(move)) (choose->down ? down : up) = true;
    if (up && down) return direction_;
    if (down) return Direction::Down;
    if (up) return Direction::Up;
    return Direction::None;
}

// Returns copies, so act() can keep using a move after send() has emptied legal_. With both
// directions listed and none picked, all trump choices are left out and the other moves remain.
std::vector<Move> KingTable::offered() const {
    const Direction direction = effective();
    std::vector<Move> out;
    for (const auto& move : legal_) {
        const auto* choose = trump_choice(move);
        if (choose && !matches(*choose, direction)) continue;
        out.push_back(move);
    }
    return out;
}

// The order of the result is the order of the buttons, with resigning last.
std::vector<protocol::Action> KingTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    std::optional<protocol::Action> resign;
    if (contains(legal_, Resign{}))
        resign = protocol::Action{q(text_now("king.resign")), "resign", protocol::Weight::Quiet};
    // The same condition that turns the hand face down in draw(). The moves for the next hand stay
    // hidden until the old trick is put away, so the buttons are just the next-hand one and
    // resigning, if listed.
    if (finished_.held && view_ && view_->phase != "over" && view_->last_trick && all_zero(view_->tricks)) {
        out.push_back(cards::finished::next_hand());
        if (resign) out.push_back(*resign);
        return out;
    }
    if (finished_.held && !(position_ && position_->over)) out.push_back(cards::finished::action());
    const bool both = split();
    // Asks for the direction first. Once it is picked, these two give way to that direction's
    // trump buttons and a way back.
    if (both && direction_ == Direction::None) {
        out.push_back({q(text_now("king.play_up")), "direction_up", protocol::Weight::Normal});
        out.push_back({q(text_now("king.play_down")), "direction_down", protocol::Weight::Normal});
    }
    for (const auto& move : offered()) {
        auto button = offer(move);
        if (!button) continue;
        // Only the label changes, as offer() doesn't know the setting. The name stays "ultimatum",
        // so act() still finds the move.
        if (button->name == "ultimatum") button->label = call_name(portuguese_);
        out.push_back(*button);
    }
    if (both && direction_ != Direction::None)
        out.push_back({q(text_now("king.back")), "direction_back", protocol::Weight::Quiet});
    if (resign) out.push_back(*resign);
    return out;
}

void KingTable::act(std::string_view name) {
    // The card library sees the name first, since a held trick or a replay can settle the matter.
    // A false result means that no move is looked up.
    if (!cards::table::before_action(finished_, replayed_.has_value(), name, context_)) {
        notify();
        return;
    }
    // The direction buttons only change what is offered and send nothing. "direction_back" returns
    // to None, which brings both direction buttons back.
    if (split()) {
        const auto turn = [&](Direction d) {
            direction_ = d;
            notify();
        };
        if (name == "direction_up") return turn(Direction::Up);
        if (name == "direction_down") return turn(Direction::Down);
        if (name == "direction_back") return turn(Direction::None);
    }
    // Handled apart because offer() makes no button for resigning, so the loop below could not
    // find it.
    if (name == "resign") {
        if (contains(legal_, Resign{})) send(Resign{});
    } else {
        // Searches the same filtered list the buttons came from, so a name shared by an up and a
        // down choice finds the one on screen. A name that matches nothing is ignored.
        for (const auto& move : offered()) {
            const auto button = offer(move);
            if (button && button->name == name) {
                send(move);
                break;
            }
        }
    }
    notify();
}

// Resigning is the one action that asks for confirmation; the others go straight to act().
std::optional<protocol::Ask> KingTable::ask(std::string_view name) const {
    if (name != "resign") return std::nullopt;
    return protocol::Ask::resign_saying(q(text_now("king.resign_confirm")));
}

// A key that puts nothing away returns false and leaves the table unchanged.
bool KingTable::key(const protocol::KeyStroke& stroke) {
    if (!cards::table::put_away_key(finished_, replayed_.has_value(), stroke, context_)) return false;
    notify();
    return true;
}

// The move must not be a reference into legal_, because the list is cleared before write_move()
// reads it. act() passes an element of a copy, and click() and play_choice() pass their own
// values. Clearing before emitting also means that a second call made during the emission finds
// nothing to send.
void KingTable::send(const Move& move) {
    if (legal_.empty() || !contains(legal_, move)) return;
    legal_.clear();
    picked_.reset();
    emit_played(write_move(move), false);
    notify();
}

// A value that can't be read as a move is dropped silently, and one that can is still checked
// against the list by send().
void KingTable::play_choice(const protocol::Choice& choice) {
    if (auto move = read_move(choice.value)) send(*move);
}

bool KingTable::any_play() const {
    if (replayed_) return false;
    return std::any_of(legal_.begin(), legal_.end(), [](const Move& m) { return std::holds_alternative<Play>(m); });
}

// Decides what may be lifted, not what may be played. With hints on, only listed cards qualify.
// With hints off, any card does as long as some play is listed, so the table doesn't give away
// which cards are legal.
bool KingTable::acceptable(const Card& card) const {
    if (replayed_) return false;
    const bool legal = contains(legal_, Play{card});
    if (cards::hinted(context_)) return legal;
    return legal || any_play();
}

// A true result from lift() means the card is to be played now. With hints off, a double click on
// an unlisted card can get that far, and the check inside then clears the pick instead of sending.
void KingTable::click(const Card& card, int count) {
    if (!replayed_ && finished_.put_away(context_)) notify();
    if (cards::table::lift(picked_, card, acceptable(card), count)) {
        // Only a listed move leaves, also with hints off; an unlisted card drops the pick.
        if (contains(legal_, Play{card})) send(Play{card});
        else picked_.reset();
    }
    notify();
}

void KingTable::press_felt() {
    if (cards::table::press_felt(finished_, replayed_.has_value(), picked_, context_)) notify();
}

void KingTable::click_at(int index, int count) {
    // The index counts cards in the arrangement last drawn, not in the order of view->hand. An
    // index outside it is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= board_.hand.cards.size() || board_.hand_down) return;
    click(board_.hand.cards[static_cast<std::size_t>(index)].card, count);
}

void KingTable::key_at(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= board_.hand.cards.size() || board_.hand_down) return;
    const Card& card = board_.hand.cards[static_cast<std::size_t>(index)].card;
    // The number of clicks depends on whether this card is already the picked one, so the same key
    // first lifts a card and then plays it.
    click(card, cards::table::key_clicks(picked_, card));
}

// Follows the view on screen, so a replay shows the totals of that step. Each round's label is the
// hand number and its name, such as "3. " before the name; the separate translation isn't used
// here.
std::optional<protocol::Standings> KingTable::standings() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    protocol::Standings out;
    out.totals.assign(view->totals.begin(), view->totals.end());
    for (const auto& row : view->sheet) {
        const auto name = hand_name(row.rule, row.down, portuguese_, morvane_kit::text::language());
        out.rounds.push_back({std::vector<std::int64_t>(row.scores.begin(), row.scores.end()),
                              q(std::to_string(row.hand) + ". " + name.name)});
    }
    return out;
}

std::optional<QString> KingTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    // The view holds four seats, so a higher number gets no detail instead of reading past the
    // arrays.
    if (!view || seat >= 4) return std::nullopt;
    const auto tricks = view->tricks[seat];
    const std::string count = std::to_string(tricks);
    const std::string score = signed_text(view->hand_scores[seat]);
    return q(text_now(morvane_kit::text::counted("king.detail", tricks), {{"count", count}, {"score", score}}));
}

std::optional<morvane_kit::MarkLook> KingTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

// Only stores the size. The cards are measured again when the next frame is drawn.
void KingTable::fit(float width, float height) { size_ = {width, height}; }

// The width really used, after clamping: 1088 stays 1088, 600 becomes 646, and 2000 is held to
// 1326.
std::optional<float> KingTable::wide() const { return play_width(size_.first) + BESIDE_PLAY; }

QString KingTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

// Replaces the earlier marks with ones worked out from the given steps, reading each stored move
// back through read_move().
void KingTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = cards::table::recent_plays<Play>(pasts, [](const Json& moved) { return read_move(moved); });
    notify();
}

// Reads the clock afresh and not now_, which is only as recent as the last frame.
bool KingTable::settled() const { return appear_.settled(clock_.now()); }

// The table is made with the default steady clock and no Qt parent, so the handle is its owner.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<KingTable>(context));
}

}  // namespace king::view
