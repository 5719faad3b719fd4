/*
 * Runs a Sueca table on screen: it takes in positions from the game screen, turns clicks, drops
 * and buttons into moves, and builds the picture that QML draws. show() stores the live view and
 * its legal moves, while replay() stores a past step that the text and drawing code then reads
 * through the same pointer. Input by card goes through click(), and buttons through act(); both
 * end in send(), which empties the legal moves so that nothing more goes out until show() brings
 * new ones. render() rebuilds the drawing together with the card orders that QML indexes refer to,
 * so an index has meaning only against the latest frame.
 */
#include "protocols/sueca/src/view/table.h"

#include <algorithm>

#include "cards/faces.h"
#include "cards/hand.h"
#include "cards/trick.h"
#include "cards/trick_table.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/text/text.h"
#include "morvane-kit/ui/board_theme.h"
#include "morvane-kit/ui/wording.h"
#include "protocols/sueca/src/lib/texts.h"
#include "protocols/sueca/src/settings/settings.h"

namespace sueca::view {

namespace {

constexpr std::uint32_t INK = 0xF4F1EA;
constexpr std::uint32_t HIGHLIGHT = 0xF0A13A;

QString q(const std::string& s) { return QString::fromStdString(s); }

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return q(text_now(key, values));
}

std::string u8(const QString& s) { return s.toStdString(); }

// A resignation gives nullopt, so the searches over the legal moves below can test for a play and
// skip everything else in one expression.
std::optional<Play> as_play(const Move& move) {
    if (const auto* play = std::get_if<Play>(&move)) return *play;
    return std::nullopt;
}

}  // namespace

SuecaTable::SuecaTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), now_(clock.now()) {
    // A drop on the middle row or its trick box counts as a double click on the card.
    const auto drops = cards::table::drops<Card>(
        this, [](SuecaTable& t, const Card& card) { t.click(card, {}, 2); }, false, cards::table::Areas::RowAndBox);
    // The drop handler passes no seat to click(), so a dropped card is played as one from the
    // viewer's own hand, not from the dead hand.
    carrier_ = drops.carrier;
    middle_ = drops.row;
    trick_box_ = drops.box;
    // A change in the context, such as a setting, redraws the table without a new position.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// Text and drawing read the view through this pointer, so they follow a replayed step without code
// of their own. It is null until there is a view to show, and callers must check.
const View* SuecaTable::shown_view() const { return cards::table::shown(replayed_, view_); }

std::vector<Card> SuecaTable::placed(const View& view) { return cards::table::placed(view); }

// Replaces the live position and its legal moves and drops the lifted card, which belonged to the
// old position. A state that cannot be read returns its error before view_ is assigned, so the
// earlier view stays in place.
protocol::Shown SuecaTable::show(protocol::Position position) {
    notify();
    const std::string game = position.game_id;
    auto read = read_view(position.state);
    moves_ = legal_moves(position.moves);
    lifted_.reset();
    // Moved only here, because the game id, the state and the moves are all read from it above.
    position_ = std::move(position);
    if (!read) return std::unexpected(q(read.error()));
    view_ = std::move(*read);
    // Newly laid cards are animated only with motion switched on and no replay on screen;
    // otherwise they are followed without it.
    appear_.follow(placed(*view_), morvane_kit::settings::moving(context_) && !replayed_, clock_.now());
    finished_ = finished_.see(game, view_->last_trick, settings::FINISHED_TRICK, context_);
    return {};
}

// With hints on, the exact play must be legal. With hints off, it is enough that some legal play
// comes from the same hand: if the legal plays are all from the viewer's own hand, every own card
// is usable and the dead hand's cards are not. Nothing is usable during a replay.
bool SuecaTable::usable(const Card& card, std::optional<Seat> seat) const {
    if (replayed_) return false;
    if (cards::hinted(context_)) return is_legal(moves_, Play{card, seat});
    return std::any_of(moves_.begin(), moves_.end(), [&](const Move& move) {
        const auto play = as_play(move);
        // Compares whether a seat is given, not which one, since a play carries a seat just when
        // it comes from the dead hand.
        return play && play->seat.has_value() == seat.has_value();
    });
}

// Puts a finished trick away first, then lets lift() decide between raising the card and playing
// it. usable() is asked before send() runs, because send() empties the moves it looks at.
void SuecaTable::click(const Card& card, std::optional<Seat> seat, int count) {
    if (!replayed_ && finished_.put_away(context_)) notify();
    // The server judges a card played without hints; nothing else is checked here.
    if (cards::table::lift(lifted_, card, usable(card, seat), count)) send(Play{card, seat});
    notify();
}

// Emptying the moves is what limits a position to one move: a second double click or button press
// finds nothing legal until show() fills them again.
void SuecaTable::send(const Move& move) {
    moves_.clear();
    lifted_.reset();
    emit_played(write_move(move), false);
}

void SuecaTable::play_choice(const protocol::Choice& choice) {
    // The handle passes only a current legal move; it still leaves once per position.
    auto move = read_move(choice.value);
    // A choice that cannot be read, or that is no longer legal because a move has already gone
    // out, is dropped without a message.
    if (!move || !is_legal(moves_, *move)) return;
    send(*move);
    notify();
}

void SuecaTable::press_felt() {
    if (cards::table::press_felt(finished_, replayed_.has_value(), lifted_, context_)) notify();
}

// Names are stored by place in the players list, not by seat number, so the seat is looked up
// there first. The dead seat has no player of its own and is swapped for its partner, who holds
// it. A seat outside the list, a missing position or a short list of names gives the unknown
// player text.
QString SuecaTable::player_name(std::optional<Seat> dead, Seat seat) const {
    const auto list = players(dead);
    if (dead && seat == *dead) seat = partner_of(*dead);
    const auto at = std::find(list.begin(), list.end(), seat);
    if (at != list.end() && position_) {
        const auto index = static_cast<std::size_t>(at - list.begin());
        if (index < position_->names.size()) return q(position_->names[index]);
    }
    return said("sueca.unknown_player");
}

QString SuecaTable::name(const View& view, Seat seat) const {
    if (view.dead_seat && seat == *view.dead_seat) return morvane_kit::ui::term(QStringLiteral("cards.dead_hand.term"));
    return player_name(view.dead_seat, seat);
}

// Once there is a winner, the winning side's labels replace the dealer note and the turn mark.
// Otherwise the note decides the form: without one the label is plain, with one it is stacked when
// the width is too small.
cards::trick::SeatLabel SuecaTable::label(const View& view, Seat seat, float width) const {
    std::optional<QString> note;
    if (seat == view.dealer_seat) note = said("sueca.dealer");
    const QString who = view.dead_seat && seat == *view.dead_seat
                            ? cards::trick::dead_hand(player_name(view.dead_seat, seat))
                            : name(view, seat);
    if (view.winner && side_of(seat) == *view.winner) return cards::trick::winner_label(seat, who, INK);
    const bool to_play = seat == view.turn_seat && !view.winner;
    if (!note) return cards::trick::seat_label(seat, who, std::nullopt, to_play, INK);
    // Estimates the width of the line from its characters, counted as code points so that a
    // surrogate pair counts once. A name of 10 and a note of 6 give n = 19 and a limit of 19 * 7.5
    // + 20 = 162.5, so a width of 162 stacks the label and 163 keeps it on one line.
    const auto n = static_cast<float>(who.toUcs4().size() + note->toUcs4().size() + 3);
    if (width < n * 7.5f + 20) return cards::trick::seat_label_stacked(seat, who, note, to_play, INK);
    return cards::trick::seat_label(seat, who, note, to_play, INK);
}

// ---- answers

std::vector<Seat> SuecaTable::winners(const View& view, std::uint64_t side) const {
    // Leaves out the dead seat, so a side that plays with the dead hand gives one name and a full
    // side gives two. headline() picks its wording by that size.
    std::vector<Seat> out;
    for (Seat s = 0; s < 4; ++s)
        if (side_of(s) == side && !(view.dead_seat && *view.dead_seat == s)) out.push_back(s);
    return out;
}

QString SuecaTable::counting(std::string_view key, std::uint32_t count) const {
    // The count is used twice: as a number to choose the form of the key, and as text to fill the
    // placeholder.
    return said(morvane_kit::text::counted(key, count), {{"count", std::to_string(count)}});
}

// Also true on the dead hand's turn when the viewer is its partner, since that player plays its
// cards. A viewer without a seat never has the turn.
bool SuecaTable::viewer_to_play(const View& view) const {
    if (!view.seat) return false;
    if (*view.seat == view.turn_seat) return true;
    return view.dead_seat && *view.dead_seat == view.turn_seat && view.turn_seat == partner_of(*view.seat);
}

// The order of the tests is the priority: a result comes before a finished trick on show, that
// before the request to confirm a lifted card, and the turn comes last. Tests with live are
// skipped in a replay, which shows a past state that the current position says nothing about.
QString SuecaTable::headline() const {
    const View* shown = shown_view();
    if (!shown) return said("sueca.title");
    const View& r = *shown;
    const bool live = !replayed_;
    if (r.resigned_seat && r.winner) {
        const auto won = winners(r, *r.winner);
        const std::string who = u8(player_name(r.dead_seat, *r.resigned_seat));
        if (won.size() == 1)
            return said("sueca.resigned_one", {{"name", who}, {"winner", u8(name(r, won[0]))}});
        if (won.size() == 2)
            return said("sueca.resigned_two",
                        {{"name", who}, {"first", u8(name(r, won[0]))}, {"second", u8(name(r, won[1]))}});
    }
    if (r.winner) {
        const auto won = winners(r, *r.winner);
        if (live && position_ && position_->outcome == protocol::Outcome::Won)
            return said(won.size() == 1 ? "sueca.you_won" : "sueca.we_won");
        // Guards the index, so a winners list shorter than two still gives a full sentence with
        // the unknown player text.
        const auto at = [&](std::size_t i) {
            return i < won.size() ? u8(name(r, won[i])) : u8(said("sueca.unknown_player"));
        };
        if (won.size() == 1) return said("sueca.one_won", {{"name", at(0)}});
        return said("sueca.they_won", {{"first", at(0)}, {"second", at(1)}});
    }
    if (live && position_ && position_->over) return said("sueca.over");
    if (live && r.last_trick && finished_.held)
        return cards::finished::headline(name(r, r.last_trick->winner), r.trick.size(), viewer_to_play(r));
    if (lifted_) return cards::trick::confirm();
    const Seat t = r.turn_seat;
    // On the dead hand's turn this is the name of the partner who holds it, as player_name() swaps
    // the seat.
    const std::string n = u8(player_name(r.dead_seat, t));
    const std::string hand = term("sueca.the_dead_hand");
    const bool dead_turn = r.dead_seat && *r.dead_seat == t;
    // Only a seated viewer of the live game is addressed directly. A replay or a viewer without a
    // seat falls through to the wording that names the player.
    if (live && r.seat) {
        if (*r.seat == t) return said("sueca.your_turn");
        if (!dead_turn) return said("sueca.turn", {{"name", n}});
        if (t == partner_of(*r.seat)) return said("sueca.your_turn.dead", {{"hand", hand}});
        return said("sueca.turn.dead", {{"name", n}, {"hand", hand}});
    }
    if (dead_turn) return said("sueca.turn.dead", {{"name", n}, {"hand", hand}});
    return said("sueca.turn", {{"name", n}});
}

// The rows take one of two forms. With hand results, each row holds both sides' card points;
// without them, each row is one payment of game points to a single side. The totals are game
// points in both cases.
std::optional<protocol::Standings> SuecaTable::standings() const {
    const View* shown = shown_view();
    if (!shown) return std::nullopt;
    const View& r = *shown;
    protocol::Standings out;
    out.totals = {r.game_points[0], r.game_points[1]};
    const bool results = !r.results.empty();
    if (results) {
        for (std::size_t i = 0; i < r.results.size(); ++i)
            out.rounds.push_back({{r.results[i].card_points[0], r.results[i].card_points[1]},
                                  said("sueca.hand", {{"number", std::to_string(i + 1)}})});
    } else {
        for (std::size_t i = 0; i < r.paid.size(); ++i) {
            const auto& paid = r.paid[i];
            // The side that was not paid gets 0: a first payment of 2 to side 1 gives the row 0, 2
            // with the label "1.".
            out.rounds.push_back({{paid.side == 0 ? std::int64_t(paid.game_points) : 0,
                                   paid.side == 1 ? std::int64_t(paid.game_points) : 0},
                                  QString::number(i + 1) + QLatin1Char('.')});
        }
    }
    for (std::uint64_t side = 0; side < 2; ++side) {
        protocol::Column column;
        std::vector<std::string> names;
        // Partners sit two seats apart, so side 0 takes seats 0 and 2 and side 1 takes 1 and 3.
        // The dead seat stays in the column's seats but adds no name to its label.
        for (Seat s = side; s < 4; s += 2) {
            column.seats.push_back(s);
            if (!(r.dead_seat && *r.dead_seat == s)) names.push_back(u8(name(r, s)));
        }
        if (names.size() == 2) column.label = said("sueca.standings.side", {{"first", names[0]}, {"second", names[1]}});
        else if (names.size() == 1) column.label = q(names[0]);
        out.columns.push_back(std::move(column));
    }
    // Rows of card points do not add up to totals in game points, so the total needs its own label
    // here.
    if (results) out.total_label = said("sueca.standings.game_points");
    out.plain = results;
    return out;
}

std::optional<morvane_kit::MarkLook> SuecaTable::player_mark(protocol::Seat player) const {
    return morvane_kit::seat::mark(player, 18);
}

// The argument is a place in the players list, not a seat at the table, and is translated before
// the side is found. Points and tricks are kept per side, so partners show the same figures.
std::optional<QString> SuecaTable::player_detail(protocol::Seat player) const {
    const View* shown = shown_view();
    if (!shown) return std::nullopt;
    const auto list = players(shown->dead_seat);
    if (player >= list.size()) return std::nullopt;
    const std::uint64_t side = side_of(list[player]);
    return said("sueca.detail", {{"points", u8(counting("sueca.count.points", shown->card_points[side]))},
                                 {"tricks", u8(counting("sueca.count.tricks", shown->tricks[side]))}});
}

std::vector<protocol::Tag> SuecaTable::tags() const {
    const View* shown = shown_view();
    if (!shown) return {};
    std::vector<protocol::Tag> out{
        {said("sueca.hand", {{"number", std::to_string(shown->hand_number)}}), protocol::Tone::Plain}};
    if (shown->last_hand) {
        // A viewer without a seat is shown side 0 as ours. The other side is ours ^ 1, which turns
        // 0 into 1 and 1 into 0.
        const std::uint64_t ours = shown->seat ? side_of(*shown->seat) : 0;
        out.push_back({said("sueca.last_hand", {{"ours", std::to_string(shown->last_hand->card_points[ours])},
                                                {"theirs", std::to_string(shown->last_hand->card_points[ours ^ 1])}}),
                       protocol::Tone::Plain});
    }
    return out;
}

std::vector<protocol::Action> SuecaTable::actions() const {
    std::vector<protocol::Action> out;
    const bool live = !replayed_;
    if (live && finished_.held && !(position_ && position_->over)) out.push_back(cards::finished::action());
    if (lifted_) {
        // With hints off a card can be lifted that is not legal, so the button is offered only
        // after a search of the legal moves.
        const bool legal = std::any_of(moves_.begin(), moves_.end(), [&](const Move& m) {
            const auto play = as_play(m);
            return play && play->card == *lifted_;
        });
        if (legal)
            out.push_back({said("sueca.play", {{"card", card_name(*lifted_)}}), "play", protocol::Weight::Main});
    }
    if (live && is_legal(moves_, Resign{})) out.push_back({said("sueca.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

// Checks the state again in each branch, because the button may have been drawn before a move went
// out or a replay began. An unknown id changes nothing but still notifies.
void SuecaTable::act(std::string_view id) {
    if (id == "play" && lifted_) {
        // lifted_ keeps the card without its seat; finding the whole legal move brings the seat
        // back for a card of the dead hand.
        const auto found = std::find_if(moves_.begin(), moves_.end(), [&](const Move& m) {
            const auto play = as_play(m);
            return play && play->card == *lifted_;
        });
        // The move must be copied: send() clears moves_, which would destroy the element that
        // found points to while send() still needs it.
        if (found != moves_.end()) send(Move(*found));
    } else if (id == "resign" && !replayed_ && is_legal(moves_, Resign{})) {
        send(Resign{});
    } else if (id == "next_trick" && !replayed_) {
        finished_.put_away(context_);
    }
    notify();
}

// Reads the live view rather than the shown one, since a resignation concerns the current game.
// The partner is named only when that seat has a player; with a dead hand opposite, or no seat,
// the plain question is used.
std::optional<protocol::Ask> SuecaTable::ask(std::string_view id) const {
    if (id != "resign" || !view_) return std::nullopt;
    const View& r = *view_;
    if (r.seat) {
        const Seat partner = partner_of(*r.seat);
        if (!(r.dead_seat && *r.dead_seat == partner))
            return protocol::Ask{protocol::Ask::ResignSaying{
                said("sueca.resign_confirm_partner", {{"name", u8(player_name(r.dead_seat, partner))}})}};
    }
    return protocol::Ask{protocol::Ask::ResignSaying{said("sueca.resign_confirm")}};
}

void SuecaTable::fit(float width, float height) { size_.first = width, size_.second = height; }

// Takes off 34 pixels around the felt, limits the rest to 1000 and adds the 34 back, matching the
// width that render() draws. A width of 1088 gives 1034, and 600 stays 600.
std::optional<float> SuecaTable::wide() const { return std::clamp(size_.first - 34, 0.0f, 1000.0f) + 34; }

QString SuecaTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

// Opens a past step and describes the move that led to it. The early return on an empty result
// must stay ahead of the code below, which reads past without checking it.
protocol::Shown SuecaTable::replay(std::optional<protocol::Past> past) {
    notify();
    auto opened = cards::table::step(
        replayed_, past, [](const Json& state) { return read_view(state); }, u8(said("sueca.unknown_player")));
    if (!opened) return std::unexpected(opened.error());
    if (!*opened) return {};
    const std::string& mover = (*opened)->mover;
    Replayed step{std::move((*opened)->view), {}, std::nullopt};
    // A step whose move cannot be read is still shown, with an empty caption and no card to flag.
    // Any readable move that is not a play is described as a resignation.
    if (auto move = read_move(past->moved)) {
        if (const auto* play = std::get_if<Play>(&*move)) {
            step.card = play->card;
            step.caption = play->seat ? said("sueca.replay.played_dead", {{"name", mover},
                                                                          {"hand", term("sueca.the_dead_hand")},
                                                                          {"card", card_name(play->card)}})
                                      : said("sueca.replay.played", {{"name", mover}, {"card", card_name(play->card)}});
        } else {
            step.caption = said("sueca.replay.resigned", {{"name", mover}});
        }
    }
    lifted_.reset();
    replayed_ = std::move(step);
    return {};
}

void SuecaTable::recent(const std::vector<protocol::Past>& pasts) {
    // Kept for the glow on recently played cards, which render() reads from here.
    since_ = cards::table::recent_plays<Play>(pasts, [](const Json& moved) { return read_move(moved); });
    notify();
}

bool SuecaTable::key(const protocol::KeyStroke& stroke) {
    // Returns false when the key put nothing away, which tells the caller that the stroke was not
    // used here.
    if (!cards::table::put_away_key(finished_, replayed_.has_value(), stroke, context_)) return false;
    notify();
    return true;
}

// Asks the clock anew instead of using now_, which holds the time of the last frame and would lag
// behind between frames.
bool SuecaTable::settled() const { return appear_.left(clock_.now()) == morvane_kit::Duration::zero(); }

// ---- drawing

SeatDrawing SuecaTable::render_other(const View& view, Seat seat, float c, float room) const {
    // The dead hand is laid out face up with its playable cards marked; any other seat gives only
    // its number of cards.
    SeatDrawing out;
    out.seat = seat;
    out.place = cards::trick::place(seat, view.seat, false);
    out.label = label(view, seat, room);
    out.room = room;
    if (view.dead_seat && *view.dead_seat == seat) {
        out.dead = true;
        const auto sorted = cards::hand::held(view.dead_hand, settings::HAND, view.trump_suit, context_);
        // Only plays that carry a seat count, so the dead hand is not marked as ready when the
        // viewer has to play from their own hand.
        const bool to_play = !replayed_ && std::any_of(moves_.begin(), moves_.end(), [](const Move& m) {
                                 const auto play = as_play(m);
                                 return play && play->seat;
                             });
        const auto marked = cards::trick::held(sorted, lifted_, to_play, cards::hinted(context_), [&](const Card& card) {
            return !replayed_ && is_legal(moves_, Play{card, seat});
        });
        // At the sides the room for the cards follows from the card width instead of the space
        // passed in; out.room keeps the latter for the label. For c = 100, g is 60 and the larger
        // term is 308, leaving 281.348. For c = 10 the second term wins with 43.692, leaving
        // 17.04, so the room never falls below 2.84 * g.
        if (out.place != Side::Top) {
            const float g = 0.6f * c;
            room = std::max(2.2f * 1.4f * c, 1.4f * g + 1.44f * g + 26.652f) - 26.652f;
        }
        out.hand = cards::trick::face_up(marked, out.place, view.trump_suit, cards::trick::felt(context_), c, room);
    } else {
        out.count = view.count(seat);
    }
    return out;
}

QVariantMap SuecaTable::seat_map(const SeatDrawing& seat) {
    QVariantMap out;
    out["seat"] = static_cast<int>(seat.seat);
    out["place"] = static_cast<int>(seat.place);
    out["label"] = QVariant::fromValue(seat.label);
    out["dead"] = seat.dead;
    out["hand"] = QVariant::fromValue(seat.hand);
    // The limit is applied in 64 bits before the cast, so a very large count cannot overflow the
    // int.
    out["count"] = static_cast<int>(std::min<std::uint64_t>(seat.count, 99));
    out["room"] = seat.room;
    out["vertical"] = seat.place == Side::Left || seat.place == Side::Right;
    return out;
}

// Flattens the score sheet into maps, since QML reads the values by key. A mark's left and top
// become x and y.
QVariantMap SuecaTable::sheet() const {
    QVariantMap out;
    out["width"] = drawing_.sheet.width;
    out["height"] = drawing_.sheet.height;
    out["them"] = drawing_.sheet.them;
    out["us"] = drawing_.sheet.us;
    QVariantList marks;
    for (const auto& m : drawing_.sheet.marks) {
        QVariantMap mark;
        mark["x"] = m.left;
        mark["y"] = m.top;
        mark["w"] = m.width;
        mark["h"] = m.height;
        mark["round"] = m.round;
        marks.push_back(mark);
    }
    out["marks"] = marks;
    return out;
}

QColor SuecaTable::felt() const { return morvane_kit::color(drawing_.felt); }
QColor SuecaTable::edge() const { return morvane_kit::color(drawing_.edge); }
QColor SuecaTable::ink() const { return morvane_kit::color(INK); }

// Builds the frame in a local Drawing and moves it into place at the end. The two card orders are
// rebuilt in the same pass, so that an index from QML names the card drawn at that position.
void SuecaTable::render() {
    now_ = clock_.now();
    // Switching motion off in the middle of an animation drops what is left of it, so the frame
    // below is drawn at rest.
    if (!morvane_kit::settings::moving(context_)) appear_.clear();
    const bool was = animating_;
    animating_ = appear_.left(now_) != morvane_kit::Duration::zero();
    Drawing d;
    const View* shown = shown_view();
    // Cleared even when there is no view, so that a late click by index finds no card.
    hand_order_.clear();
    dead_order_.clear();
    if (shown) {
        const View& r = *shown;
        d.shown = true;
        const auto& row = morvane_kit::ui::table_row(morvane_kit::settings::choice(morvane_kit::settings::BOARD_THEME, context_));
        d.felt = row[0];
        d.edge = row[5];
        const float w = std::clamp(size_.first - 34, 0.0f, 1000.0f);
        const float h = size_.second - 34;
        const float c = sized(w, h);
        const float s = side_width(c);
        d.width = w + 34;
        d.card = c;
        d.back = static_cast<int>(cards::chosen(context_));
        d.side = s;
        d.trump = cards::trick::trump(cards::trick::Trump{r.trump_suit}, INK, r.trump, c);
        d.sheet = score_sheet(r);
        if (r.last_trick) {
            std::vector<std::pair<Card, std::size_t>> laid;
            for (const auto& l : r.last_trick->cards) laid.emplace_back(l.card, static_cast<std::size_t>(l.seat));
            d.last = cards::trick::taken_by(
                said("sueca.last_trick", {{"name", u8(name(r, r.last_trick->winner))}}), laid, r.trump_suit, INK, c);
        }
        // The centre: a finished trick on show, else the current trick (the last one
        // when a replayed step played the card that closed it).
        const std::vector<Laid>* entries = &r.trick;
        std::optional<Card> flag;
        std::optional<Seat> flag_seat;
        // A finished trick on show is flagged by its winner's seat and a replayed step by the card
        // it played. A live trick in progress sets neither, so none of its cards is flagged.
        if (!replayed_ && finished_.held && r.last_trick) {
            entries = &r.last_trick->cards;
            flag_seat = r.last_trick->winner;
        } else {
            if (r.trick.empty() && replayed_ && replayed_->card && r.last_trick) entries = &r.last_trick->cards;
            if (replayed_) flag = replayed_->card;
        }
        // The recent plays belong to the live game, so nothing glows in a replay.
        const auto glows = replayed_ ? morvane_kit::since::Since<Card>{}
                                     : cards::trick::glowing(since_, settings::GLOW, context_);
        std::vector<cards::trick::TrickEntry> trick;
        for (const auto& laid : *entries) {
            cards::trick::TrickEntry e;
            e.card = laid.card;
            e.spot.side = cards::trick::place(laid.seat, r.seat, false);
            e.winning = flag_seat ? laid.seat == *flag_seat : (flag && *flag == laid.card);
            e.seat = static_cast<std::size_t>(laid.seat);
            e.opacity = appear_.opacity(laid.card, now_);
            if (const auto* mark = glows.find(laid.card)) e.mover = mark->by;
            // Filled in the same order as the trick, so one index serves both lists.
            d.flagged.push_back(e.winning);
            trick.push_back(std::move(e));
        }
        d.trick = cards::trick::centre(trick, r.trump_suit, c, true);
        // Seats around: the partner on top, the one before the viewer on the left.
        const auto at = [&](Side place) {
            // Reverses place() by trying the four seats; seat 0 is the fallback if none of them
            // maps to the wanted side.
            for (Seat seat = 0; seat < 4; ++seat)
                if (cards::trick::place(seat, r.seat, false) == place) return seat;
            return Seat{0};
        };
        // The top seat gets the width between the two side columns, and the left and right seats
        // share what the centre leaves. With w = 1000, c = 100 and s = 150 that is 684 for the top
        // and (1000 - 310) / 2 - 8 = 337 for each side.
        d.top = render_other(r, at(Side::Top), c, w - 2 * s - 16);
        d.left = render_other(r, at(Side::Left), c, (w - 3.1f * c) / 2 - 8);
        d.right = render_other(r, at(Side::Right), c, (w - 3.1f * c) / 2 - 8);
        for (const auto* other : {&d.top, &d.left, &d.right})
            if (other->dead)
                for (const auto& card : other->hand.cards) dead_order_.push_back(card.card);
        // A viewer without a seat sees seat 0 in the viewer's own place.
        const Seat own = r.seat.value_or(0);
        d.own = label(r, own, w);
        const auto sorted = cards::hand::held(r.hand, settings::HAND, r.trump_suit, context_);
        // The counterpart of the test in render_other(): only plays without a seat make the
        // viewer's own hand ready.
        const bool to_play = !replayed_ && std::any_of(moves_.begin(), moves_.end(), [](const Move& m) {
                                 const auto play = as_play(m);
                                 return play && !play->seat;
                             });
        const auto marked = cards::trick::held(sorted, lifted_, to_play, cards::hinted(context_), [&](const Card& card) {
            return !replayed_ && is_legal(moves_, Play{card, std::nullopt});
        });
        d.hand = cards::trick::hand_marked(marked, r.trump_suit, d.felt, c, w, std::nullopt);
        // Recorded from the drawn hand, because sorting can put the cards in another order than
        // the view holds them.
        for (const auto& card : d.hand.cards) hand_order_.push_back(card.card);
    }
    drawing_ = std::move(d);
    hand_model_.set(cards::table::keyed(drawing_.hand));
    // Stays empty when no seat is dead, which empties the model and removes cards left from an
    // earlier position.
    cards::trick::HandLook dead;
    for (const auto* other : {&drawing_.top, &drawing_.left, &drawing_.right})
        if (other->dead) dead = other->hand;
    dead_model_.set(cards::table::keyed(dead));
    // Signals only when motion starts or ends, so a run of frames within one animation raises
    // nothing from here.
    if (was != animating_) emit changed();
}

void SuecaTable::clickHand(int index, int count) {
    // The index comes from QML and may be older than the current order, so one out of range is
    // ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= hand_order_.size()) return;
    click(hand_order_[static_cast<std::size_t>(index)], std::nullopt, count);
}

QVariant SuecaTable::handCard(int index) const {
    // An index out of range gives an invalid QVariant, which QML sees as undefined.
    if (index < 0 || static_cast<std::size_t>(index) >= hand_order_.size()) return {};
    return QVariant::fromValue(hand_order_[static_cast<std::size_t>(index)]);
}

void SuecaTable::clickDead(int index, int count) {
    const View* shown = shown_view();
    if (!shown || !shown->dead_seat || index < 0 || static_cast<std::size_t>(index) >= dead_order_.size()) return;
    // Passing the seat is what makes this a play from the dead hand; without it click() would look
    // for the card among the viewer's own plays.
    click(dead_order_[static_cast<std::size_t>(index)], shown->dead_seat, count);
}

// The handle takes ownership of the table. The table keeps a reference to the context, which must
// therefore outlive it.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<SuecaTable>(context));
}

}  // namespace sueca::view
