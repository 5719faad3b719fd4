/*
 * Holds the live position, an optional replayed step and the player's legal moves, and answers the
 * game screen from them. show() takes in a position and refills the move list; clicks, drops,
 * choices and actions all end in send(), which lets one listed move out and empties the list until
 * the next show(). What is on screen comes through shown_view(), where a replayed step hides the
 * live view, while the moves stay those of the live position. Both show() and replay() copy the
 * old view first and call animate() last, since the glide runs between the two.
 */
#include "protocols/chinesecheckers/src/view/table.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/chinesecheckers/src/settings/settings.h"

namespace chinesecheckers::view {

// The tighter side decides, and rounding down keeps the board within the room from 21 up. The
// negated test below also sends a NaN to 21.
float pitch(std::pair<float, float> room) {
    const float fits = std::floor(std::min((room.first - FRAME) / BOARD_WIDTH, (room.second - FRAME) / BOARD_HEIGHT));
    // A room too small for numbers (or none at all) takes the smallest board.
    if (!(fits >= 21)) return 21;
    return std::min(56.0f, fits);
}

std::uint64_t turn_of(const std::optional<protocol::Seat>& me, const View* view) {
    // Watchers without a seat, and seats the view doesn't have, see the board unturned. A seat on
    // point 5 gets (8 - 5) % 6 = 3 sixths, half a turn.
    if (!me || !view || *me >= view->seats.size()) return 0;
    // On unsigned words: 8 − point wraps for points above 8 and still lands on 0 … 5.
    return (std::uint64_t{8} - view->seats[*me].point) % 6;
}

// The pointer leads into holes, so it holds only until that list changes.
const HoleLook* Board::at(Hole hole) const {
    for (const auto& look : holes)
        if (look.hole == hole) return &look;
    return nullptr;
}

// The context and the clock are kept by reference and must outlive the table.
StarTable::StarTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), glide_(clock.now()), now_(clock.now()) {
    namespace drag = morvane_kit::drag;
    carrier_ = drag::carry_held<Hole>(this, [](StarTable& t, const Hole& hole, QPointF) { t.drag_start(hole); });
    landing_ = drag::landing<Hole, Hole>(
        this,
        [this](const Hole& from, const Hole& to) {
            if (replayed_) return false;
            // Asked of the current list each time, so once a move has been sent no hole accepts a
            // drop until new moves arrive.
            const auto found = chinesecheckers::ends(moves_, from);
            return std::any_of(found.begin(), found.end(), [&](const auto& end) { return end.first == to; });
        },
        [](StarTable& t, const Hole& from, const Hole& to) { t.dropped(from, to); });
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into replayed_ or view_; copy the view before changing either.
const View* StarTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

const std::vector<std::string>& StarTable::shown_names() const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    if (replayed_) return replayed_->names;
    if (position_) return position_->names;
    return none;
}

bool StarTable::is_legal(const Move& move) const {
    return std::find(moves_.begin(), moves_.end(), move) != moves_.end();
}

bool StarTable::starts(Hole hole) const {
    return std::any_of(moves_.begin(), moves_.end(), [&](const Move& move) { return from_of(move) == hole; });
}

protocol::Shown StarTable::show(protocol::Position position) {
    notify();
    std::optional<View> old;
    if (const View* shown = shown_view()) old = *shown;
    // The state and the moves are read before position is moved away. If the state can't be read,
    // the new moves and position are still stored, but view_ keeps the earlier board and nothing
    // glides.
    auto read = read_view(position.state);
    moves_ = legal_moves(position.moves);
    // A picked peg stays picked across positions only while it still starts a listed move.
    if (selected_ && !starts(*selected_)) selected_.reset();
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    // Comes after view_ is set, because animate() takes the new position from shown_view().
    animate(std::move(old), morvane_kit::settings::moving(context_), clock_.now());
    return {};
}

void StarTable::send(const Move& move) {
    if (moves_.empty() || !is_legal(move)) return;
    // The empty list is the lock: starts() and is_legal() now fail for everything, so a second
    // click or a late action sends nothing.
    moves_.clear();
    selected_.reset();
    emit_played(write_move(move), false);
    notify();
}

// Unreadable choices are ignored, and readable ones still have to pass the check in send().
void StarTable::play_choice(const protocol::Choice& choice) {
    if (auto move = read_move(choice.value)) send(*move);
}

QString StarTable::headline() const {
    if (replayed_) {
        return ended(replayed_->view, replayed_->names)
            .value_or(text("chinese_checkers.to_move", {{"name", name(replayed_->names, replayed_->view.turn)}}));
    }
    if (!view_) return text("chinese_checkers.title");
    static const std::vector<std::string> none;
    const auto& names = position_ ? position_->names : none;
    // A result in the view comes first, as it can name the winner; the position's own flag gives
    // only the general line.
    if (auto line = ended(*view_, names)) return *line;
    if (position_ && position_->over) return text("chinese_checkers.over");
    // A listed pass is what marks the player as blocked, and actions() then offers the pass
    // button.
    if (position_ && position_->your_turn)
        return text(is_legal(Pass{}) ? "chinese_checkers.blocked" : "chinese_checkers.your_move");
    return text("chinese_checkers.to_move", {{"name", name(names, view_->turn)}});
}

std::vector<protocol::Action> StarTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    if (is_legal(Pass{})) out.push_back({text("chinese_checkers.pass"), "pass", protocol::Weight::Main});
    if (is_legal(Resign{})) out.push_back({text("chinese_checkers.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

// The names match those given out by actions(). Legality is left to send(), so a button pressed
// too late does nothing.
void StarTable::act(std::string_view name) {
    if (name == "pass") send(Pass{});
    else if (name == "resign") send(Resign{});
    notify();
}

std::vector<protocol::Tag> StarTable::tags() const {
    const View* view = shown_view();
    if (!view || view->result) return {};
    const std::uint64_t n = round_seats(*view);
    // Whole rounds played plus the current one: with 3 seats, 7 turns and a limit of 300 this is
    // round 7 / 3 + 1 = 3 of 100. round_seats() is at least 1, so the division holds for a view
    // without seats.
    return {protocol::Tag{text("chinese_checkers.round", {{"round", std::to_string(view->turns / n + 1)},
                                                          {"rounds", std::to_string(view->limit / n)}}),
                          protocol::Tone::Plain}};
}

std::optional<QString> StarTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view || seat >= view->seats.size()) return std::nullopt;
    if (view->seats[seat].out) return text("chinese_checkers.resigned");
    return text(design::colour_name(seat));
}

std::optional<morvane_kit::MarkLook> StarTable::player_mark(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view || seat >= view->seats.size()) return std::nullopt;
    // The seat's peg as a small dot, with the seat's shape on it.
    morvane_kit::MarkLook dot;
    dot.kind = morvane_kit::MarkLook::Kind::Seat;
    dot.size = 18;
    // Far more than half the size, which makes the square a circle.
    dot.radius = 9999;
    dot.fill = morvane_kit::color(design::fill(seat));
    dot.border = morvane_kit::color(design::rim(seat));
    dot.border_width = 1;
    return morvane_kit::seat::shaped(dot, seat, design::fill(seat), 18);
}

void StarTable::fit(float width, float height) { room_ = {width, height}; }

std::optional<float> StarTable::wide() const {
    if (!shown_view()) return std::nullopt;
    // The pitch never drops below 21, so in a small room this can be wider than the room itself.
    return BOARD_WIDTH * view::pitch(room_) + FRAME;
}

std::optional<Hole> rested(const protocol::Past& past) {
    const auto move = read_move(past.moved);
    // Checked first, so a pass or a resignation gives no hole whatever last move the state
    // carries.
    if (!move || !std::holds_alternative<Step>(*move)) return std::nullopt;
    const auto view = read_view(past.state);
    if (!view || !view->last || view->last->path.empty()) return std::nullopt;
    return view->last->path.back();
}

void StarTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = morvane_kit::since::Since<Hole>::from(pasts, [](const protocol::Past& past) { return rested(past); });
    notify();
}

std::optional<QString> StarTable::table_covered() const {
    const auto board = morvane_kit::settings::chosen(settings::BOARD, context_);
    if (board != "night" && board != "wood") return std::nullopt;
    return text(morvane_kit::settings::chosen_label(settings::BOARD, context_));
}

void StarTable::click(int number) {
    const auto all = holes();
    // The number is an index into holes(); one outside the list is ignored.
    if (number < 0 || static_cast<std::size_t>(number) >= all.size()) return;
    clicked(all[static_cast<std::size_t>(number)]);
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<StarTable>(context));
}

}  // namespace chinesecheckers::view
