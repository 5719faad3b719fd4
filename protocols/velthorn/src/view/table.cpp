/*
 * Holds one table's live position, optional replay, choices and camera, and turns input into
 * moves. show() reads a new position and its legal moves; replay() lays a past view over it, and
 * shown_view() and playable() settle which of the two the rest sees, with no moves during a
 * replay. A square or a ring takes two clicks, the first to choose and the second to pass the move
 * to send(), which emits it if it is still legal. Input changes state and calls notify(); render()
 * reads the settings, draws a board from that state and publishes it.
 */
#include "protocols/velthorn/src/view/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/looks.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/velthorn/src/lib/texts.h"

namespace velthorn::view {

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

std::string points_text(std::uint64_t n) { return counting("velthorn.count.points", n); }

bool is_over(const View& view) { return view.phase == "over"; }

template <class T>
bool holds(const std::vector<Move>& moves) {
    return std::any_of(moves.begin(), moves.end(), [](const Move& m) { return std::holds_alternative<T>(m); });
}

bool has(const std::vector<std::uint8_t>& turns, std::uint8_t t) {
    return std::find(turns.begin(), turns.end(), t) != turns.end();
}

// The numbers among the pieces of the text split at every "_".
std::vector<std::int32_t> numbers(std::string_view rest) {
    std::vector<std::int32_t> out;
    for (;;) {
        const auto cut = rest.find('_');
        // Pieces that are not numbers are dropped rather than reported: 2_-3 gives {2, -3}, and so
        // does a_2_-3, so callers check how many came back.
        if (auto n = read_i32(rest.substr(0, cut))) out.push_back(*n);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return out;
}

}  // namespace

std::string feature_name(Kind kind) {
    switch (kind) {
    case Kind::Trail: return text_now("velthorn.feature.trail");
    case Kind::Lake: return text_now("velthorn.feature.lake");
    case Kind::Lodge: return text_now("velthorn.feature.lodge");
    }
    return {};
}

// Compares two JSON values in depth for show(), which keeps the player's choices when the state
// has not changed. An integer and a float differ even when equal in value, so 1 is not 1.0, while
// object keys may come in any order.
bool same_json(const Json& a, const Json& b) {
    using T = Json::value_t;
    const auto integral = [](const Json& v) { return v.is_number_integer(); };
    if (a.is_number() && b.is_number()) {
        if (integral(a) != integral(b)) return false;
        if (integral(a)) {
            // Signed and unsigned of one value are the same integer.
            if (a.is_number_unsigned() && b.is_number_unsigned()) return a.get<std::uint64_t>() == b.get<std::uint64_t>();
            // The sign is tested first because a negative number read as unsigned turns huge: -1
            // would equal 18446744073709551615.
            if (a.is_number_unsigned()) return b.get<std::int64_t>() >= 0 && a.get<std::uint64_t>() == b.get<std::uint64_t>();
            if (b.is_number_unsigned()) return a.get<std::int64_t>() >= 0 && a.get<std::uint64_t>() == b.get<std::uint64_t>();
            return a.get<std::int64_t>() == b.get<std::int64_t>();
        }
        return a.get<double>() == b.get<double>();
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case T::array:
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_json(a[i], b[i])) return false;
        return true;
    case T::object:
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end() || !same_json(it.value(), *other)) return false;
        }
        return true;
    default: return a == b;
    }
}

std::optional<std::uint8_t> read_u8(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

std::optional<std::int32_t> read_i32(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr auto top = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    // A negative number may reach one further than a positive one: -2147483648 passes and
    // 2147483648 does not.
    if (value > top + (negative ? 1 : 0)) return std::nullopt;
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value)) : static_cast<std::int32_t>(value);
}

VelthornTable::VelthornTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), drawn_at_(clock.now()), map_(*this) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The replayed view wins over the live one. The pointer leads into replayed_ or view_, so it must
// not be kept across show() or replay(); it is null until a state has been read.
const View* VelthornTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

// A replay offers no moves, which is what blocks playing from a past position. The empty list is
// static because a reference to it is returned.
const std::vector<Move>& VelthornTable::playable() const {
    static const std::vector<Move> none;
    return replayed_ ? none : moves_;
}

// Posting may be the only legal move: the rings are offered whether or not a Skip is.
bool VelthornTable::deciding() const { return holds<Skip>(playable()) || holds<Post>(playable()); }

std::string VelthornTable::name(std::uint64_t seat) const {
    if (position_ && seat < position_->names.size()) return position_->names[seat];
    return text_now("velthorn.unknown_player");
}

// The move list can hold several turns for one square, so squares are gathered without repeats:
// Place (1, 0) with turns 0 and 2 yields (1, 0) once. They stay in order of first appearance.
std::vector<Square> VelthornTable::open_squares() const {
    std::vector<Square> out;
    for (const auto& move : playable()) {
        const auto* place = std::get_if<Place>(&move);
        if (!place) continue;
        const Square at{place->x, place->y};
        if (std::find(out.begin(), out.end(), at) == out.end()) out.push_back(at);
    }
    return out;
}

// Takes a new live position. What depends on the old one (before, unchanged, new_game and the
// check for a game just ended) is worked out before position_ and view_ are overwritten, so that
// order must stay.
protocol::Shown VelthornTable::show(protocol::Position position) {
    mode_ = settings::mode(context_);
    notify();
    std::optional<View> before = view_;
    auto read = read_view(position.state);
    const bool unchanged = position_ && same_json(position_->state, position.state);
    moves_ = legal_moves(position.moves);
    if (!unchanged) {
        picked_.reset();
        hovered_.reset();
        pending_.reset();
    }
    const auto turns = rotations(moves_);
    if (turns.empty()) {
        turn_ = 0;
        picked_.reset();
    } else if (!has(turns, turn_)) {
        // A turn that is still legal is kept; with turn_ 3 and turns {0, 2} it becomes 0, and the
        // pick made for the old turn goes.
        turn_ = turns.front();
        picked_.reset();
    }
    const bool new_game = !position_ || position_->game_id != position.game_id;
    if (read) {
        if (!center_) center_ = middle(read->board);
        // Fits at the moment the game ends; on later positions of an ended game a zoom made by the
        // player stays.
        if (is_over(*read) && (!view_ || !is_over(*view_))) fitting_ = true;
    }
    // Comes after the defaults above so that a remembered sight overrides both centre and fitting.
    if (new_game)
        if (const auto sight = remembered_sight(position.game_id)) restore(*sight);
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    const bool animate = morvane_kit::settings::moving(context_) && !replayed_;
    const auto now = clock_.now();
    auto spots = motion::placed(*view_);
    // appear_ goes first because the next call moves spots away.
    appear_.follow(spots, animate, now);
    motion_.follow(std::move(spots), before ? motion::left(*before, *view_) : std::vector<motion::Left>{}, animate,
                   now);
    return {};
}

// Shows a past position over the live one, or ends the replay when past is empty. Meanwhile show()
// can go on updating view_ and moves_ without the shown view changing.
protocol::Shown VelthornTable::replay(std::optional<protocol::Past> past) {
    notify();
    if (!past) {
        replayed_.reset();
        if (saved_) {
            restore(*saved_);
            saved_.reset();
        }
        if (view_ && is_over(*view_)) fitting_ = true;
        return {};
    }
    if (!replayed_) saved_ = camera();
    auto read = read_view(past->state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    const std::string who = past->seat && *past->seat < past->names.size() ? past->names[*past->seat]
                                                                            : text_now("velthorn.unknown_player");
    QString narration;
    if (const auto move = read_move(past->moved)) {
        if (std::holds_alternative<Place>(*move)) {
            narration = said("velthorn.replay.placed", {{"name", who}});
        } else if (const auto* post = std::get_if<Post>(&*move)) {
            std::string feature;
            if (read->last)
                if (const Shape* shape = read->shape(read->last->tile); shape && post->spot < shape->features.size())
                    feature = feature_name(shape->features[post->spot].kind);
            narration = said("velthorn.replay.posted", {{"name", who}, {"feature", feature}});
        } else if (std::holds_alternative<Skip>(*move)) {
            narration = said("velthorn.replay.skipped", {{"name", who}});
        } else {
            narration = said("velthorn.replay.resigned", {{"name", who}});
        }
    }
    picked_.reset();
    pending_.reset();
    if (!center_) center_ = middle(read->board);
    if (is_over(*read)) fitting_ = true;
    else if (replayed_ && is_over(replayed_->view) && saved_) restore(*saved_);
    replayed_ = Replayed{std::move(*read), narration};
    return {};
}

QString VelthornTable::headline() const {
    const View* view = shown_view();
    if (!view) return said("velthorn.title");
    const bool over = is_over(*view);
    const auto mine = [&](std::uint64_t seat) { return position_ && position_->me && *position_->me == seat; };
    // Gives way once a square or spot is chosen, so that the prompt to confirm can be seen.
    if (view->resigned_seat && !picked_ && !pending_) {
        const std::string n = name(*view->resigned_seat);
        if (over && view->winner_seats.size() == 1) {
            const auto w = view->winner_seats.front();
            if (mine(w)) return said("velthorn.resigned_you_won", {{"name", n}});
            return said("velthorn.resigned_won", {{"name", n}, {"winner", name(w)}});
        }
        if (!over) {
            if (placing() || deciding()) return said("velthorn.resigned_mine", {{"name", n}});
            return said("velthorn.resigned_other", {{"name", n}, {"player", name(view->turn_seat)}});
        }
    }
    if (over) {
        const auto& winners = view->winner_seats;
        if (winners.empty()) return said("velthorn.over");
        const std::string points = points_text(view->points_of(winners.front()));
        if (winners.size() == 1) {
            if (mine(winners.front())) return said("velthorn.you_won", {{"points", points}});
            return said("velthorn.won", {{"name", name(winners.front())}, {"points", points}});
        }
        // When all players share the win it counts as drawn: two winners of two are a draw, two of
        // three share.
        if (winners.size() == view->points.size()) return said("velthorn.drawn_game", {{"points", points}});
        std::string names;
        for (const auto seat : winners) names += (names.empty() ? "" : ", ") + name(seat);
        return said("velthorn.shared", {{"names", names}, {"points", points}});
    }
    if (placing()) {
        if (picked_) return said("velthorn.confirm_place");
        switch (mode_) {
        case Mode::Turns: return said("velthorn.place_turns");
        case Mode::Fit: return said("velthorn.place_mine");
        case Mode::Painted: return said("velthorn.place_painted");
        }
    }
    if (deciding()) return said(pending_ ? "velthorn.confirm_ranger" : "velthorn.ranger_mine");
    const std::string nm = name(view->turn_seat);
    if (view->phase == "ranger") return said("velthorn.ranger_other", {{"name", nm}});
    return said("velthorn.place_other", {{"name", nm}});
}

std::vector<protocol::Action> VelthornTable::actions() const {
    std::vector<protocol::Action> out;
    const auto& moves = playable();
    if (mode_ != Mode::Turns && rotations(moves).size() >= 2)
        out.push_back({said("velthorn.rotate"), "rotate", protocol::Weight::Normal});
    if (holds<Skip>(moves)) out.push_back({said("velthorn.skip"), "skip", protocol::Weight::Normal});
    if (holds<Resign>(moves)) out.push_back({said("velthorn.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

// send() checks moves_, which may stay filled during a replay, so the tests against playable()
// here are what keep a past view from sending a live move.
void VelthornTable::act(std::string_view name) {
    notify();
    if (name == "rotate") rotate();
    else if (name == "resign" && holds<Resign>(playable())) send(Resign{});
    else if (name == "skip" && holds<Skip>(playable())) send(Skip{});
}

std::vector<protocol::Tag> VelthornTable::tags() const {
    std::vector<protocol::Tag> out;
    const View* view = shown_view();
    if (!view) return out;
    if (!view->set_aside.empty())
        out.push_back({said("velthorn.set_aside", {{"count", std::to_string(view->set_aside.size())}}),
                       protocol::Tone::Plain});
    if (view->last) {
        const auto& scored = view->last->scored;
        for (std::size_t i = 0; i < scored.size() && i < 3; ++i) {
            std::string names;
            for (const auto seat : scored[i].seats) names += (names.empty() ? "" : ", ") + name(seat);
            out.push_back({said("velthorn.scored", {{"names", names},
                                                    {"points", std::to_string(scored[i].points)},
                                                    {"feature", feature_name(scored[i].kind)}}),
                           protocol::Tone::Good});
        }
    }
    return out;
}

std::optional<QString> VelthornTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    const std::string points = points_text(view->points_of(seat));
    if (view->out_of(seat)) return said("velthorn.detail_out", {{"points", points}});
    return said("velthorn.detail",
                {{"points", points}, {"rangers", counting("velthorn.count.rangers", view->supply_of(seat))}});
}

std::optional<morvane_kit::MarkLook> VelthornTable::player_mark(protocol::Seat seat) const {
    const RangerLook c = ranger_look(seat);
    morvane_kit::MarkLook disc;
    disc.kind = morvane_kit::MarkLook::Kind::Seat;
    disc.size = 18;
    disc.radius = 9999;
    disc.fill = morvane_kit::color(c.disc);
    disc.border = morvane_kit::color(c.border);
    disc.border_width = 2;
    return morvane_kit::seat::shaped(disc, seat, c.disc, 18);
}

void VelthornTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = morvane_kit::since::Since<Square>::from(pasts, [](const protocol::Past& past) -> std::optional<Square> {
        const auto move = read_move(past.moved);
        if (!move) return std::nullopt;
        const auto* place = std::get_if<Place>(&*move);
        if (!place) return std::nullopt;
        return Square{place->x, place->y};
    });
    notify();
}

// Keys 1 to 4 stand for turns 0 to 3 in Turns mode, so 3 chooses turn 2. False means the stroke
// was not used; true is returned even if choose_turn() refuses a turn that is not legal.
bool VelthornTable::key(const protocol::KeyStroke& stroke) {
    const auto n = read_u8(stroke.key);
    if (!n || stroke.control || stroke.alt || stroke.platform) return false;
    if (*n == 0 || *n > 4 || mode_ != Mode::Turns) return false;
    if (rotations(playable()).empty()) return false;
    choose_turn(static_cast<std::uint8_t>(*n - 1));
    notify();
    return true;
}

// Sets hover, pick or turn from text such as pick_2_-1, without sending a move. A pick also takes
// over the turn that fits, and a square where none fits clears the pick.
void VelthornTable::stage(std::string_view text) {
    notify();
    if (text.starts_with("hover_")) {
        const auto n = numbers(text.substr(6));
        if (n.size() == 2) hovered_ = Square{n[0], n[1]};
    } else if (text.starts_with("pick_")) {
        const auto n = numbers(text.substr(5));
        if (n.size() != 2) return;
        if (const auto f = turn_to_fit(playable(), n[0], n[1], turn_)) {
            turn_ = *f;
            picked_ = Square{n[0], n[1]};
        } else {
            picked_.reset();
        }
    } else if (text.starts_with("turn_") && text.size() > 5) {
        if (const auto t = read_u8(text.substr(5))) choose_turn(*t);
    }
}

bool VelthornTable::settled() const {
    const auto now = clock_.now();
    return appear_.left(now) == morvane_kit::Duration::zero() && !motion_.running(now);
}

// The first click picks the square and takes a turn that fits; the second on the same square sends
// the move. A click where nothing fits clears the pick.
void VelthornTable::click_square(int x, int y) {
    notify();
    // The click that ends a drag must not play; dragged_ stays set until the next press().
    if (dragged_) return;
    const auto f = turn_to_fit(playable(), x, y, turn_);
    if (!f) {
        picked_.reset();
        return;
    }
    turn_ = *f;
    if (picked_ && *picked_ == Square{x, y}) send(Place{x, y, *f});
    else picked_ = Square{x, y};
}

void VelthornTable::click_ring(int spot) {
    notify();
    if (dragged_) return;
    const auto legal = spots(playable());
    if (spot < 0 || std::find(legal.begin(), legal.end(), static_cast<std::size_t>(spot)) == legal.end()) {
        pending_.reset();
        return;
    }
    const auto s = static_cast<std::size_t>(spot);
    if (pending_ == s) send(Post{s});
    else pending_ = s;
}

void VelthornTable::choose_turn(std::uint8_t turn) {
    if (!has(rotations(playable()), turn)) return;
    turn_ = turn;
    // A picked square is dropped when the new turn does not fit it: if it takes turns {0, 2},
    // choosing turn 1 clears the pick.
    if (picked_ && !has(turns_at(playable(), picked_->x, picked_->y), turn)) picked_.reset();
}

// Steps to the next larger turn and wraps: with {0, 2, 3} and turn_ 2 it goes to 3, then to 0.
// This relies on the turns coming in ascending order. With a square picked, just the turns legal
// there count, so the pick stays playable.
void VelthornTable::rotate() {
    const auto turns = picked_ ? turns_at(playable(), picked_->x, picked_->y) : rotations(playable());
    if (turns.empty()) return;
    const auto next = std::find_if(turns.begin(), turns.end(), [&](std::uint8_t t) { return t > turn_; });
    turn_ = next == turns.end() ? turns.front() : *next;
}

// Emits a move if it is among the live legal moves. Clearing moves_ blocks a second send until
// show() brings new ones; because that happens before write_move(), move must not refer to an
// element of moves_.
void VelthornTable::send(const Move& move) {
    if (moves_.empty() || std::find(moves_.begin(), moves_.end(), move) == moves_.end()) return;
    moves_.clear();
    picked_.reset();
    pending_.reset();
    emit_played(write_move(move), false);
    notify();
}

// ---- camera

std::pair<float, float> VelthornTable::viewport() const {
    // Takes 2 pixels off width and height and another 44 off the height, stopping at 0: a table of
    // 600 by 400 leaves 598 by 354.
    return {std::max(size_.first - 2, 0.0f), std::max(size_.second - 2 - 44, 0.0f)};
}

// While fitting, the frame is worked out anew from the shown board and open squares, so it follows
// the map as it grows; zoom_ and center_ are ignored.
Framed VelthornTable::sight(const View& view) const {
    const auto [w, h] = viewport();
    if (fitting_) return fitted(view.board, open_squares(), w, h);
    return {zoom_, center_ ? *center_ : middle(view.board)};
}

// Moves the centre against the drag: 64 pixels right at zoom 32 puts it 2 squares left of from. It
// divides by zoom_, which need not be the zoom on screen while fitting, so scroll() and move()
// check fitting_ first.
void VelthornTable::slide(Point from, float dx, float dy) {
    const View* view = shown_view();
    if (!view) return;
    center_ = kept(view->board, {from.x - dx / zoom_, from.y - dy / zoom_});
    remember();
}

// Zooms about the point that lies px, py from the viewport's middle. The fit zoom is the lower
// limit, and reaching it switches fitting back on, so the frame follows the board again.
void VelthornTable::zoom_at(float factor, float px, float py) {
    const View* view = shown_view();
    if (!view) return;
    const Framed now = sight(*view);
    const auto [w, h] = viewport();
    const float fit = fitted(view->board, open_squares(), w, h).zoom;
    const float z1 = std::min(std::max(factor * now.zoom, fit), ZOOM_MOST);
    if (fit >= z1) {
        fitting_ = true;
    } else {
        fitting_ = false;
        zoom_ = z1;
        // Keeps the map point under the pointer still: centre 5, zoom 50 and px 100 point at 7; at
        // zoom 100 the centre becomes 6, and 6 + 100 / 100 is 7 again. Near the edges kept() may
        // shift this.
        center_ = kept(view->board, {now.center.x + px / now.zoom - px / z1, now.center.y + py / now.zoom - py / z1});
    }
    remember();
}

void VelthornTable::remember() const {
    // A replay's camera is not stored, so it cannot replace the one remembered for the live game.
    if (replayed_ || !position_) return;
    remember_sight(position_->game_id, camera());
}

void VelthornTable::restore(const Sight& sight) {
    center_ = sight.center;
    zoom_ = sight.zoom;
    fitting_ = sight.fitting;
}

void VelthornTable::press(float x, float y) {
    // Cleared on press rather than on release, so the click after a drag can still see it.
    dragged_ = false;
    const View* view = shown_view();
    if (!view) {
        drag_.reset();
        return;
    }
    // move() measures from this start, not from its last step, so a drag past the edge and back
    // returns the map to where it was.
    drag_ = std::pair{Point{x, y}, sight(*view).center};
}

void VelthornTable::move(float x, float y, bool held) {
    if (!drag_ || !held) {
        drag_.reset();
        return;
    }
    if (!fitting_) {
        const float dx = x - drag_->first.x, dy = y - drag_->first.y;
        // Small jitters stay clicks: 3 + 1 pixels is not yet a drag, 3 + 2 is. Once begun, the
        // drag goes on even back near its start.
        if (dragged_ || std::abs(dx) + std::abs(dy) > 4) {
            dragged_ = true;
            slide(drag_->second, dx, dy);
        }
    }
    notify();
}

// ---- frames

void VelthornTable::render() {
    // Settings are read before draw(), which uses palette_ and mode_, and publish() comes last
    // because it reads board_. One instant serves both animating_ and the board, so the two agree.
    drawn_at_ = clock_.now();
    settings::move_hints(context_);
    palette_ = settings::palette(context_);
    mode_ = settings::mode(context_);
    animating_ = appear_.left(drawn_at_) != morvane_kit::Duration::zero() || motion_.running(drawn_at_);
    board_ = draw(drawn_at_);
    publish();
}

// The handle is given ownership of the table, while the table holds the context by reference, so
// the context must outlive it.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<VelthornTable>(context));
}

}  // namespace velthorn::view
