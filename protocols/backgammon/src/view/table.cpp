/*
 * Keeps the state of one backgammon board and turns user input, incoming positions and history
 * steps into what the view displays. show() stores the position, its legal list and its board;
 * clicks and drops append single checker moves to picked_, which shown_board() lays over the
 * untouched board_. A finished turn leaves through send(), which empties the legal list, so
 * nothing further goes out until show() fills it again. A replayed step takes precedence over the
 * live position and switches off playing. render() reads the settings, starts glides, stores a
 * fresh drawing and publishes it as keyed rows; glides wait until fit() has supplied a size.
 */
#include "protocols/backgammon/src/view/table.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "morvane-api/json/value.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/colours.h"
#include "protocols/backgammon/src/lib/texts.h"
#include "protocols/backgammon/src/settings/settings.h"
#include "protocols/backgammon/src/view/wording.h"

namespace backgammon::view {

namespace {

namespace glide = morvane_kit::glide;
using protocol::Weight;

QString q(const std::string& s) { return QString::fromStdString(s); }

// The pause before an automatic move is sent. automate() asks wanted() again when it ends, so a
// change made during the pause can still cancel the move.
constexpr auto AUTOMATION_DELAY = std::chrono::milliseconds(500);

}  // namespace

// The 24 triangles, painted into the field's box.
class BoardPainting : public morvane_kit::ui::Painting {
public:
    explicit BoardPainting(BackgammonTable* table) : Painting(table), table_(table) {}
    // Paints from the drawing that render() stored last, so it has to be notified after each new
    // drawing; publish() does that as its last step.
    void paint(QPainter& painter, QSizeF size) const override {
        (void)size;
        const Drawing& d = table_->drawing();
        if (!d.shown) return;
        const Rect field = d.layout.field();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (const auto& p : d.points) {
            // The point rectangles are in board coordinates while this painting starts at the
            // field's corner, hence the subtraction. A point at x 130 in a field starting at 30 is
            // painted at 100.
            const QRectF r(p.rect.x - field.x, p.rect.y - field.y, p.rect.w, p.rect.h);
            const double base = p.bottom ? r.bottom() : r.top();
            // The tip stops at 92% of the point's height. With y growing downwards, a bottom point
            // 200 high has its tip 184 above its base, and a top point has it 184 below.
            const double apex = p.bottom ? r.bottom() - 0.92 * r.height() : r.top() + 0.92 * r.height();
            QPainterPath path;
            path.moveTo(r.left(), base);
            path.lineTo(r.right(), base);
            path.lineTo(r.center().x(), apex);
            path.closeSubpath();
            painter.fillPath(path, morvane_kit::color(p.colour));
        }
    }

private:
    BackgammonTable* table_;
};

// The theme and design given here only fill the members until the first render(), where
// read_settings() replaces them with the user's choice.
BackgammonTable::BackgammonTable(morvane_kit::Context& context, const morvane_kit::Clock& clock,
                                 morvane_kit::Timers& timers, QObject* parent)
    : protocol::Table(parent),
      context_(context),
      clock_(clock),
      timers_(timers),
      glide_(clock.now()),
      now_(clock.now()),
      theme_(morvane_kit::ui::table_row(0)),
      design_(design::tournament(morvane_kit::ui::table_row(0))) {
    triangles_ = new BoardPainting(this);
    // Lifting and dropping nowhere both go through the table, because dragging_ holds automation
    // back and has to be cleared however the drag ends.
    carrier_ = morvane_kit::drag::carry_held<DragChecker>(
                   this, [](BackgammonTable& t, const DragChecker& d, QPointF) { t.lift(d.from); })
                   ->on_dropped_nowhere([](BackgammonTable& t, const DragChecker&) { t.let_go(); });
    // Every point and the tray column take a drop; only the drop decides whether it
    // was a move.
    landing_ = morvane_kit::drag::landing<DragChecker, int>(
        this, [](const DragChecker&, const int&) { return true; },
        [](BackgammonTable& t, const DragChecker& d, const int& to) {
            // Clamping comes before the narrowing cast, since 256 would otherwise wrap round to 0,
            // which is the bar.
            t.drop_checker(d.from, static_cast<std::uint8_t>(std::clamp(to, 0, 255)));
        });
    connect(this, &ViewModel::changed, triangles_, &ViewModel::notify);
    // Settings and appearance reach the board at the next frame; a changed automation
    // setting may give the automation something to do.
    connect(&context_, &morvane_kit::Context::invalidated, this, [this] {
        automate_later();
        notify();
    });
}

BackgammonTable::~BackgammonTable() = default;

morvane_kit::ui::Painting* BackgammonTable::triangles() const { return triangles_; }

// The colour of the seated user, or nothing for an onlooker. The dereference relies on plays()
// being true only when there is a position with a seat in it.
std::optional<Color> BackgammonTable::viewer() const {
    if (!plays()) return std::nullopt;
    return colour_of_seat(*position_->me);
}

// The gate for playing: destinations, turn actions, sharing and automation all ask it. A replayed
// step makes it false even when the live position is waiting for the user.
bool BackgammonTable::to_act() const { return !replayed_ && position_ && plays() && position_->your_turn; }

// The board as the user should see it: the replayed one first, then the live one with the unsent
// picks applied. The picks go onto a copy, so taking one back needs no reverse move on board_.
std::optional<Board> BackgammonTable::shown_board() const {
    if (replayed_) return replayed_->board;
    if (!board_) return std::nullopt;
    if (const auto colour = viewer()) return with_checker_moves(*board_, *colour, picked_);
    return board_;
}

std::vector<Play> BackgammonTable::legal_plays() const { return backgammon::plays(legal_); }

// Works from the board after the picks so far, so what a checker may still do narrows as the turn
// is built. It is empty when the user isn't to act, which is what makes lift() and drop_checker()
// refuse a move then.
std::vector<Destination> BackgammonTable::destinations(std::uint8_t from) const {
    const auto colour = viewer();
    if (!to_act() || !colour || !board_) return {};
    const Board now = with_checker_moves(*board_, *colour, picked_);
    return backgammon::destinations(legal_plays(), picked_, now, *colour, from);
}

morvane_kit::lit::Guide<std::uint8_t> BackgammonTable::clicking() const {
    morvane_kit::lit::Guide<std::uint8_t> guide;
    // The held place and the targets are filled whether or not highlighting is on, because
    // click_point() needs them to decide what a click means; shown carries the setting separately.
    guide.held = selected_;
    guide.shown = highlight_;
    if (!plays() || replayed_) return guide;
    // Place 0 is the bar, so a checker waiting there counts as movable. Place 25 is where checkers
    // are borne off and is left out as a starting place.
    for (std::uint8_t place = 0; place <= 24; ++place)
        if (!destinations(place).empty()) guide.movable.push_back(place);
    if (selected_)
        for (const auto& d : destinations(*selected_)) guide.targets.push_back(d.to);
    return guide;
}

// The places to mark as targets, from the first source that applies: the replayed move, the choice
// lit in the move list, then the checker being dragged or selected.
std::vector<std::uint8_t> BackgammonTable::targets() const {
    std::vector<std::uint8_t> out;
    if (replayed_) {
        if (replayed_->move && replayed_->move->is_play())
            for (const auto& m : replayed_->move->moves) out.push_back(m.to);
        return out;
    }
    if (lit_) {
        for (const auto& m : *lit_) out.push_back(m.to);
        return out;
    }
    // The highlight setting governs only the hints for the user's own checker; replayed and lit
    // moves have returned by now and are marked regardless.
    if (!highlight_) return out;
    // A drag outranks a selection, so lifting one checker while another is selected shows where
    // the lifted one can go.
    const auto from = dragging_ ? dragging_ : selected_;
    if (!from) return out;
    for (const auto& d : destinations(*from)) out.push_back(d.to);
    return out;
}

// True when the picks use up some legal play exactly. One pick against plays of two moves is not
// complete, while no picks against an empty legal play is, and that case is a pass.
bool BackgammonTable::complete() const {
    if (!to_act()) return false;
    for (const auto& play : legal_plays()) {
        if (play.size() != picked_.size()) continue;
        const auto left = rest(play, picked_);
        if (left && left->empty()) return true;
    }
    return false;
}

// Needs position_ to be set; show() checks that first. Legal moves are compared index by index, so
// the same moves in another order count as a different position.
bool BackgammonTable::same_position(const protocol::Position& p) const {
    const auto& o = *position_;
    if (p.me != o.me || p.turn != o.turn || p.your_turn != o.your_turn || p.over != o.over) return false;
    if (!morvane_api::json::same_json(p.state, o.state) || p.moves.size() != o.moves.size()) return false;
    for (std::size_t i = 0; i < p.moves.size(); ++i)
        if (!morvane_api::json::same_json(p.moves[i], o.moves[i])) return false;
    return true;
}

protocol::Shown BackgammonTable::show(protocol::Position position) {
    notify();
    // The same position again keeps the turn being built; any other replaces it, since
    // the picks were made against the old legal list.
    if (!picked_.empty() && position_ && same_position(position)) return {};
    // Taken before the picks are cleared, so the glide starts from the checkers as they stand on
    // screen and not from the board before the user's picks.
    const std::optional<Board> previous = shown_board();
    const bool had_picks = !picked_.empty();
    picked_.clear();
    // A selection made during a half-built turn goes with its picks. Without picks it may survive,
    // subject to the check against the new legal list below.
    if (had_picks) {
        selected_.reset();
        dragging_.reset();
    }
    // The board and the legal list are read before the position is moved into position_, after
    // which the parameter can no longer be relied on.
    auto read = read_board(position.state);
    legal_ = legal_moves(position.moves);
    lit_.reset();
    position_ = std::move(position);
    if (selected_ && plays() && board_) {
        // Checked against the new legal list, on the board not yet replaced.
        if (destinations(*selected_).empty()) selected_.reset();
    } else {
        selected_.reset();
    }
    // The error goes back to the caller with the new position and legal list already stored, the
    // last readable board kept and no glide started.
    if (!read) {
        automate_later();
        return std::unexpected(q(read.error()));
    }
    board_ = std::move(*read);
    // Has to follow the assignment of board_, because animate() asks shown_board() for the end of
    // the glide.
    animate(previous);
    automate_later();
    return {};
}

// The order of the checks decides the text: a finished game, a finished round, the opening roll,
// waiting for the other player, and only then what the user should do next.
QString BackgammonTable::headline() const {
    const auto board = shown_board();
    if (!position_ || !board) return {};
    const auto& p = *position_;
    // The name of the seat on turn. A missing turn or an index beyond the names falls back to a
    // general word for the opponent.
    const QString turn = p.turn && *p.turn < p.names.size() ? q(p.names[*p.turn]) : q(text_now("board.headline.opponent"));
    if (p.over) return q(text_now("board.headline.game_over"));
    if (colour_of_player(board->round_winner)) {
        if (p.your_turn) return q(text_now("board.headline.next_round"));
        return q(text_now("board.headline.waiting_next", {{"name", turn.toStdString()}}));
    }
    const bool whole = complete();
    // A complete turn without a single pick means the empty play is legal, so the user can only
    // confirm a pass.
    const bool pass_ready = picked_.empty() && whole;
    // While the opening is being told, its rolls replace the usual prompts. Two cases go past it:
    // a pass that is ready, and the opening winner having finished a play, who then needs to read
    // that it can be submitted.
    if (opening_told(*board) && !pass_ready) {
        const auto winner = colour_of_player(board->opening_winner);
        const bool keeps = plays() && viewer() == winner && board->opening_step == OpeningStep::Play && whole;
        if (!keeps) return opening_rolls(*board, p.names, viewer());
    }
    if (!p.your_turn) return q(text_now("board.headline.waiting_for", {{"name", turn.toStdString()}}));
    if (board->pending_double != 0) return q(text_now("board.headline.offered_double"));
    if (!board->has_rolled) return q(text_now("board.headline.roll"));
    if (pass_ready) return q(text_now("board.headline.pass"));
    if (whole) return q(text_now("board.headline.submit"));
    return q(text_now("board.headline.drag"));
}

std::vector<protocol::Tag> BackgammonTable::tags() const {
    const auto board = shown_board();
    std::optional<std::uint64_t> length;
    if (board && board->match_length != 0) {
        // The board's own match length wins. Zero there means none was given, and then the
        // position's options are consulted.
        length = board->match_length;
    } else if (position_) {
        const auto it = position_->options.find("match_length");
        // Accepts only whole numbers from zero up; a negative number or a text leaves the length
        // unset instead of failing in the conversion.
        if (it != position_->options.end() && (it->is_number_unsigned() || (it->is_number_integer() && *it >= 0)))
            length = it->get<std::uint64_t>();
    }
    std::vector<protocol::Tag> out;
    // No length, 0 and 1 all read as a single game; from 2 on the tag names the points, so 7 gives
    // a match to 7.
    if (!length || *length < 2) out.push_back({q(text_now("board.single_game")), protocol::Tone::Plain});
    else out.push_back({q(text_now("board.match_to", {{"points", std::to_string(*length)}})), protocol::Tone::Plain});
    if (board && board->crawford) out.push_back({q(text_now("board.crawford")), protocol::Tone::Plain});
    return out;
}

std::optional<protocol::Standings> BackgammonTable::standings() const {
    const auto board = shown_board();
    if (!board) return std::nullopt;
    protocol::Standings out;
    out.totals = {board->white_match_points, board->black_match_points};
    for (std::size_t i = 0; i < board->rounds.size(); ++i) {
        const auto& round = board->rounds[i];
        QString label = QString::number(i + 1) + ".";
        // Only these three results have a text of their own. With any other value the third round
        // is labelled just "3.", and no text is looked up under an unknown key.
        if (round.result == "single" || round.result == "gammon" || round.result == "backgammon")
            label += " " + q(text_now("board.round." + round.result));
        const std::int64_t points = round.points;
        // White's column comes first, as in the totals. A round won by 2 with 4 points gives 0 and
        // 4, and one with neither winner stays at 0 and 0.
        std::vector<std::int64_t> values{0, 0};
        if (round.winner == 1) values[0] = points;
        else if (round.winner == 2) values[1] = points;
        out.rounds.push_back({std::move(values), label});
    }
    out.plain = true;
    return out;
}

std::optional<morvane_kit::MarkLook> BackgammonTable::player_mark(protocol::Seat seat) const {
    // The side's disc: 22 px, the first colour of its gradient, a 1 px warm grey rim.
    morvane_kit::MarkLook mark;
    mark.kind = morvane_kit::MarkLook::Kind::Side;
    mark.size = 22;
    mark.fill = morvane_kit::color(seat == 0 ? 0xfffaf0 : 0x4d453d);
    mark.border = morvane_kit::color(0x8c8478);
    mark.border_width = 1;
    return mark;
}

std::optional<QString> BackgammonTable::player_detail(protocol::Seat seat) const {
    const auto board = shown_board();
    if (!board) return std::nullopt;
    const Color c = colour_of_seat(seat);
    // Counted on the shown board, so the pip count falls as soon as a checker is dropped, before
    // the turn is sent.
    const std::string pip_text = counting("board.pips", pips(*board, c));
    if (!board->match()) return q(pip_text);
    const std::string points = counting("board.match_points", board->match_points(c));
    return q(text_now("board.pips_and_points", {{"pips", pip_text}, {"points", points}}));
}

std::optional<QString> BackgammonTable::start_caption() const {
    if (!replayed_ || !opening_told(replayed_->board)) return std::nullopt;
    return opening_rolls(replayed_->board, replayed_->names, replayed_->viewer_colour);
}

QString BackgammonTable::caption() const {
    if (!replayed_) return {};
    return view::caption(replayed_->move, replayed_->board, replayed_->mover);
}

// Builds the buttons in the order they are added. The names pushed here are the ones act()
// understands, so the two lists must be changed together.
std::vector<protocol::Action> BackgammonTable::actions() const {
    std::vector<protocol::Action> out;
    const bool acting = to_act();
    const auto offer = [&](Kind kind, const char* label, std::string_view name, Weight weight) {
        // Requires both the user's turn and a legal move of that kind, so a button isn't offered
        // from the legal list alone.
        if (acting && holds(legal_, kind)) out.push_back({q(text_now(label)), name, weight});
    };
    offer(Kind::Keep, "board.action.keep", "keep", Weight::Main);
    offer(Kind::Reroll, "board.action.reroll", "reroll", Weight::Normal);
    offer(Kind::Roll, "board.action.roll", "roll", Weight::Main);
    offer(Kind::Double, "board.action.double", "double", Weight::Normal);
    offer(Kind::Accept, "board.action.accept", "accept", Weight::Main);
    offer(Kind::Decline, "board.action.decline", "decline", Weight::Normal);
    // Pass and submit differ only in their label. Both carry the name "submit", since act() finds
    // the matching play the same way with or without picks.
    if (complete())
        out.push_back({q(text_now(picked_.empty() ? "board.action.pass" : "board.action.submit")), "submit", Weight::Main});
    if (!picked_.empty()) out.push_back({q(text_now("board.action.undo")), "undo", Weight::Normal});
    offer(Kind::NextRound, "board.action.next_round", "next_round", Weight::Main);
    // Resigning does not wait for the user's turn, so it skips the offer helper and checks only
    // for a replay and the legal list.
    if (!replayed_ && holds(legal_, Kind::ResignMatch))
        out.push_back({q(text_now("board.action.resign")), "resign_match", Weight::Quiet});
    return out;
}

void BackgammonTable::act(std::string_view name) {
    if (name == "undo") {
        // Takes back one checker move, not one drop. A drop whose chain held two moves needs two
        // undos.
        if (!picked_.empty()) picked_.pop_back();
        notify();
        // Removing the last pick can make an automatic move possible again, because wanted()
        // refuses while there are picks.
        automate_later();
        return;
    }
    constexpr std::pair<std::string_view, Kind> simple[] = {
        {"keep", Kind::Keep},       {"reroll", Kind::Reroll},   {"roll", Kind::Roll},
        {"double", Kind::Double},   {"accept", Kind::Accept},   {"decline", Kind::Decline},
        {"next_round", Kind::NextRound}};
    for (const auto& [action, kind] : simple) {
        if (action != name) continue;
        // Checked again here, as the name may come from a button or a shortcut pressed after the
        // position has moved on.
        if (to_act() && holds(legal_, kind)) send(Move::of(kind));
        return;
    }
    if (name == "resign_match") {
        if (!replayed_ && holds(legal_, Kind::ResignMatch)) send(Move::of(Kind::ResignMatch));
        return;
    }
    // Looks for the legal play that the picks use up exactly. With no picks that can only be the
    // empty play, which sends the pass.
    if (name == "submit" && to_act()) {
        for (const auto& play : legal_plays()) {
            if (play.size() != picked_.size()) continue;
            const auto left = rest(play, picked_);
            if (!left || !left->empty()) continue;
            send(Move::play(play));  // the server's own order
            return;
        }
    }
}

std::optional<protocol::Ask> BackgammonTable::ask(std::string_view name) const {
    return name == "resign_match" ? std::optional(protocol::Ask::resign()) : std::nullopt;
}

std::optional<std::string_view> BackgammonTable::shortcut(std::string_view name) const {
    return name == "roll" ? std::optional<std::string_view>("t") : std::nullopt;
}

// Escape counts as handled only when there were result lines to put away; otherwise it reports
// false and changes nothing.
bool BackgammonTable::key(const protocol::KeyStroke& stroke) {
    if (stroke.key != "escape" || !put_result_away()) return false;
    notify();
    return true;
}

// Lists whole plays, so it is empty once the user has begun building a turn by hand. Each choice
// carries its move in written form, which play_choice() and light() read back.
std::vector<protocol::Choice> BackgammonTable::described_moves() const {
    std::vector<protocol::Choice> out;
    if (replayed_ || !picked_.empty()) return out;
    for (const auto& move : legal_) {
        if (!move.is_play() || move.moves.empty()) continue;
        out.push_back({view::played(move.moves), std::nullopt, write_move(move)});
    }
    return out;
}

void BackgammonTable::play_choice(const protocol::Choice& choice) {
    const auto move = read_move(choice.value);
    // Matched against the current legal list, so a choice kept from an earlier position sends
    // nothing unless its move is still legal.
    if (move && holds(legal_, *move)) send(*move);
}

// Previews a choice by marking where its checkers land. A null choice, an unreadable one or one no
// longer legal removes the preview.
void BackgammonTable::light(const protocol::Choice* choice) {
    lit_.reset();
    if (choice) {
        const auto move = read_move(choice->value);
        if (move && move->is_play() && holds(legal_, *move)) lit_ = move->moves;
    }
    notify();
}

// Offers the unfinished picks to the others, and only while the user is to act. watch() is the
// receiving side of the same format.
std::optional<Json> BackgammonTable::shared() const {
    if (!to_act()) return std::nullopt;
    return write_shared(Shared{picked_});
}

// Stores another seat's unfinished picks for the ghosts. A missing seat or value, an unreadable
// one and an empty list of moves all end the watching.
void BackgammonTable::watch(std::optional<protocol::Seat> seat, std::optional<Json> value) {
    if (seat && value) {
        const auto read = read_shared(*value);
        if (read && !read->moves.empty()) {
            std::pair<Color, Play> candidate{colour_of_seat(*seat), read->moves};
            // The same picks arriving again cause no redraw.
            if (watched_ == candidate) return;
            watched_ = std::move(candidate);
            notify();
            return;
        }
    }
    if (!watched_) return;
    watched_.reset();
    notify();
}

void BackgammonTable::recent(const std::vector<protocol::Past>& pasts) {
    std::optional<std::pair<Color, Counted>> last;
    // Walks from the newest entry back to the last play by somebody else. Entries without a seat
    // and the user's own are passed over.
    for (auto it = pasts.rbegin(); it != pasts.rend(); ++it) {
        if (!it->seat || (it->me && *it->me == *it->seat)) continue;
        const auto move = read_move(it->moved);
        if (!move || !move->is_play()) continue;
        const Net moved = net(move->moves);
        // A play that leaves no place empty-handed, such as a pass, has nothing to show, so the
        // search goes on to an older one.
        if (moved.left.empty()) continue;
        last = std::pair{colour_of_seat(*it->seat), moved.left};
        break;
    }
    const auto landed = [](const protocol::Past& past) {
        std::vector<std::uint8_t> points;
        const auto move = read_move(past.moved);
        if (!move || !move->is_play() || !past.seat || (past.me && *past.me == *past.seat)) return points;
        for (const auto& [place, count] : net(move->moves).arrived)
            if (place >= 1 && place <= 24) points.push_back(place);
        return points;
    };
    auto marks = morvane_kit::since::Since<std::uint8_t>::from(pasts, landed);
    // Compared before storing, so a history that changes nothing visible doesn't trigger a redraw.
    if (last == last_play_ && marks.marks() == landed_.marks()) return;
    last_play_ = std::move(last);
    landed_ = std::move(marks);
    notify();
}

// Shows a step from the history, or returns to the live position when given nothing. The live
// position_, board_ and legal_ stay untouched throughout, which is why returning needs no new
// data.
protocol::Shown BackgammonTable::replay(std::optional<protocol::Past> past) {
    notify();
    const std::optional<Board> previous = shown_board();
    if (!past) {
        replayed_.reset();
    } else {
        auto read = read_board(past->state);
        // An unreadable step returns before anything is replaced, so the board stays on what it
        // showed before.
        if (!read) return std::unexpected(q(read.error()));
        Replayed step;
        step.board = std::move(*read);
        step.mover = past->seat && *past->seat < past->names.size() ? q(past->names[*past->seat])
                                                                     : q(text_now("board.unknown_player"));
        step.names = past->names;
        // A step whose move can't be read is still shown, only without a move to caption or mark.
        if (auto move = read_move(past->moved)) step.move = std::move(*move);
        if (past->seat) step.mover_colour = colour_of_seat(*past->seat);
        if (past->me) step.viewer_colour = colour_of_seat(*past->me);
        // Entering a replay discards the turn being built, and coming back does not restore it.
        picked_.clear();
        dragging_.reset();
        selected_.reset();
        replayed_ = std::move(step);
        automation_.reset();
    }
    animate(previous);
    // Matters on the way back to the live position. During a replay to_act() is false, so nothing
    // gets scheduled.
    automate_later();
    return {};
}

// Until this has run, placed() yields no coordinates and glides queue up in pending_; the next
// render() then starts them.
void BackgammonTable::fit(float width, float height) {
    scale_ = fitted_scale(width, height);
    measured_ = true;
}

std::optional<float> BackgammonTable::wide() const { return BOARD_WIDTH * scale_ + MARGIN_WIDTH; }

void BackgammonTable::leave() { automation_.reset(); }

// The first click selects a checker and the second moves it, deselects it or selects another.
// During a replay or for an onlooker the guide is empty, so no click selects anything.
void BackgammonTable::click_point(std::uint8_t place) {
    const auto guide = plays() && !replayed_ ? clicking() : morvane_kit::lit::Guide<std::uint8_t>{};
    const auto has = [](const std::vector<std::uint8_t>& list, std::uint8_t p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    if (selected_) {
        const std::uint8_t from = *selected_;
        // Tested before the movable places, because a point can be both: with a checker selected,
        // a click on another own stack within reach moves there instead of changing the selection.
        if (has(guide.targets, place)) {
            selected_.reset();
            drop_checker(from, place);
            return;
        }
        if (place == from) {
            selected_.reset();
            notify();
            return;
        }
    }
    if (has(guide.movable, place)) selected_ = place;
    else selected_.reset();
    notify();
}

// A checker that can't go anywhere leaves dragging_ empty, so it neither marks targets nor holds
// automation back.
void BackgammonTable::lift(std::uint8_t from) {
    if (destinations(from).empty()) return;
    dragging_ = from;
}

// wanted() refuses during a drag, so automation has to be tried again when the drag ends without a
// move.
void BackgammonTable::let_go() { dragging_.reset(); automate_later(); }

// Both a drag and the second click of click_point() end here. The move is looked up afresh, so a
// place that isn't a destination adds no pick.
void BackgammonTable::drop_checker(std::uint8_t from, std::uint8_t to) {
    dragging_.reset();
    const auto list = destinations(from);
    const auto found = std::find_if(list.begin(), list.end(), [&](const Destination& d) { return d.to == to; });
    // One drop can add several picks, since a destination reached through more than one checker
    // move carries its whole chain.
    if (found != list.end()) picked_.insert(picked_.end(), found->chain.begin(), found->chain.end());
    notify();
    automate_later();
}

// The one way out for a move. The move must not refer into legal_, because that list is cleared
// before the move is written; callers pass a copy of their own.
void BackgammonTable::send(const Move& move, bool automatic) {
    if (!holds(legal_, move)) return;
    picked_.clear();
    lit_.reset();
    selected_.reset();
    // An empty list makes holds() fail, so a second click or a late timer can't send again before
    // show() brings new legal moves. Clearing precedes the signal, so a position delivered while
    // it is handled isn't wiped.
    legal_.clear();
    emit_played(write_move(move), automatic);
    notify();
}

// The move to make on the user's behalf, if any. Picks or a drag in progress rule it out, so
// automation doesn't cut into a turn the user has started.
std::optional<Move> BackgammonTable::wanted() const {
    if (!to_act() || position_->over || !picked_.empty() || dragging_) return std::nullopt;
    // Allows one automatic move per state. If the same state comes back after it was sent, the
    // move is left to the user instead of being repeated.
    if (automated_ && morvane_api::json::same_json(*automated_, position_->state)) return std::nullopt;
    // Rolling is automatic only when doubling isn't possible, as the user would otherwise lose the
    // choice to double first.
    if (settings::auto_roll(context_) && holds(legal_, Kind::Roll) && !holds(legal_, Kind::Double))
        return Move::of(Kind::Roll);
    if (settings::auto_play_forced(context_)) {
        const auto list = legal_plays();
        // Exactly one legal play counts as forced, and that may be the empty one, so a pass is
        // sent automatically too.
        if (list.size() == 1) return Move::play(list.front());
    }
    return std::nullopt;
}

void BackgammonTable::automate_later() {
    // A waiting timer is kept as it is, so frequent calls neither add a second one nor push the
    // move back.
    if (automation_ || !wanted()) return;
    automation_ = timers_.once(AUTOMATION_DELAY, [this] { automate(); });
}

void BackgammonTable::automate() {
    // Cleared first, because automate_later() takes a filled automation_ to mean that a timer is
    // still waiting.
    automation_.reset();
    const auto move = wanted();
    if (!move) return;
    // Noted before sending, since send() may lead to a new position, and the state remembered must
    // be the one acted on.
    automated_ = position_->state;
    send(*move, true);
}

std::vector<QString> BackgammonTable::result_lines() const {
    if (replayed_ || !position_ || !board_) return {};
    ResultFacts facts{viewer(), position_->names, position_->your_turn, position_->over};
    auto lines = view::result_lines(*shown_board(), facts);
    // The lines themselves are remembered, not a flag, so a result with other wording appears
    // again without any reset.
    if (put_away_ && *put_away_ == lines) return {};
    return lines;
}

bool BackgammonTable::put_result_away() {
    // Lines already put away come back empty from here, so a second press reports false.
    auto lines = result_lines();
    if (lines.empty()) return false;
    put_away_ = std::move(lines);
    return true;
}

void BackgammonTable::pressResult() {
    if (put_result_away()) notify();
}

// How many checkers the watched player's unfinished turn takes from this place and brings to it.
// Both are zero while the user is to act.
std::pair<std::uint32_t, std::uint32_t> BackgammonTable::watched_at(Color colour, std::uint8_t place) const {
    if (!watched_ || to_act() || watched_->first != colour) return {0, 0};
    const Net moved = net(watched_->second);
    const auto count = [&](const Counted& list) -> std::uint32_t {
        for (const auto& [p, n] : list)
            if (p == place) return n;
        return 0;
    };
    return {count(moved.left), count(moved.arrived)};
}

// Adds up the faint checkers for one place. The watched picks apply only when the user isn't to
// act and the last play only when he is, so the two never mix.
Ghosts BackgammonTable::ghosts(std::uint8_t place, Color colour, std::uint32_t room) const {
    auto [left, arrived] = watched_at(colour, place);
    if (to_act() && picked_.empty() && !dragging_ && last_play_ && last_play_->first == colour)
        for (const auto& [p, n] : last_play_->second)
            if (p == place) left += n;
    Ghosts out;
    out.arrived = std::min(arrived, room);
    // Arrivals get the free room first. With room for 3, 2 arrived and 4 left give 2 and 1; since
    // arrived is capped at room, the subtraction can't go below zero.
    out.left = std::min(left, room - out.arrived);
    return out;
}

Layout BackgammonTable::layout() const { return Layout(scale_, viewer() == Color::Black, flipped_); }

std::optional<glide::At> BackgammonTable::spot_at(const Place& place, std::size_t slot) const {
    if (!measured_) return std::nullopt;
    return layout().spot_at(place, slot);
}

glide::Layout<Color> BackgammonTable::placed(const Board& board) const {
    glide::Layout<Color> out;
    if (!measured_) return out;
    const Layout l = layout();
    for (std::uint8_t n = 1; n <= 24; ++n) {
        const auto owner = board.owner(n);
        if (!owner) continue;
        // One entry per checker, but the slot stops at 4: seven checkers take slots 0, 1, 2, 3, 4,
        // 4, 4. Those beyond the fifth share its spot and can still be matched one by one.
        for (std::uint32_t k = 0; k < board.count(n); ++k)
            if (auto at = l.spot_at(Place::at(n), std::min<std::uint32_t>(k, 4))) out.emplace_back(*owner, *at);
    }
    for (const Color c : {Color::White, Color::Black}) {
        // All checkers on the bar or borne off share the first slot, repeated once for each, so
        // every one has an end for its glide.
        if (auto at = l.spot_at(Place::bar(c), 0))
            for (std::uint32_t k = 0; k < board.bar(c); ++k) out.emplace_back(c, *at);
        if (auto at = l.spot_at(Place::off(c), 0))
            for (std::uint32_t k = 0; k < board.born_off(c); ++k) out.emplace_back(c, *at);
    }
    return out;
}

void BackgammonTable::animate(const std::optional<Board>& previous) {
    const auto current = shown_board();
    // With movement switched off, or with no board at either end, running and queued glides are
    // both dropped and the board jumps to its new state.
    if (!morvane_kit::settings::moving(context_) || !previous || !current) {
        pending_.clear();
        glide_.clear();
        return;
    }
    // Without a size there are no coordinates, so the pair of boards is kept and render() turns it
    // into a glide later.
    if (measured_) glide_between(*previous, *current, clock_.now());
    else pending_.emplace_back(*previous, *current);
}

void BackgammonTable::glide_between(const Board& from, const Board& to, morvane_kit::Instant now) {
    glide_.follow(glide::matched(placed(from), placed(to)), now);
}

void BackgammonTable::read_settings() {
    theme_ = settings::theme(context_);
    design_ = settings::colours(context_);
    flipped_ = settings::flipped(context_);
    highlight_ = settings::highlight(context_);
}

void BackgammonTable::render() {
    now_ = clock_.now();
    // Has to come before the queued glides, because they take their coordinates from layout(),
    // which depends on flipped_.
    read_settings();
    if (measured_ && !pending_.empty()) {
        for (const auto& [from, to] : std::exchange(pending_, {})) glide_between(from, to, now_);
    }
    const bool was = animating_;
    // Glides still waiting for a size count as running, so frames keep being asked for until they
    // can start.
    animating_ = glide_.running(now_) || !pending_.empty();
    drawing_ = draw(*this);
    // Reads the drawing stored on the line before, so the two can't change places.
    publish();
    // The view stops asking for frames once the glide is over; the board has settled.
    if (was != animating_) {
        emit changed();
        if (!animating_) automate_later();
    }
}

QVariantMap BackgammonTable::look() const {
    // Worked out from the state, not from the last drawing: bindings hear of a change
    // before the drawing that follows it.
    const Layout l = layout();
    const auto rect = [](const Rect& r) { return QRectF(r.x, r.y, r.w, r.h); };
    const auto theme = settings::theme(context_);
    const auto colours = settings::colours(context_);
    QVariantMap out;
    out["frame"] = rect(l.frame());
    out["field"] = rect(l.field());
    out["column"] = rect(l.tray_column());
    out["cube"] = rect(l.cube());
    out["scale"] = scale_;
    out["rimFrom"] = morvane_kit::color(theme[3]);
    out["rimTo"] = morvane_kit::color(theme[4]);
    out["rimEdge"] = morvane_kit::color(theme[5]);
    out["fieldFrom"] = morvane_kit::color(colours.field_from);
    out["fieldTo"] = morvane_kit::color(colours.field_to);
    out["fieldEdge"] = morvane_kit::color(colours.field_edge);
    out["bar"] = morvane_kit::color(colours.bar);
    out["barName"] = view::place(0);
    out["offName"] = view::place(25);
    // The cube and the tray target do come from the last drawing, so they are as old as the last
    // render().
    out["hasCube"] = drawing_.cube.has_value();
    out["cubeText"] = drawing_.cube.value_or(QString());
    out["trayTarget"] = drawing_.tray_target;
    return out;
}

QStringList BackgammonTable::result_list() const {
    QStringList out;
    for (const auto& line : result_lines()) out << line;
    return out;
}

QVariant BackgammonTable::checker(int from) const {
    const auto colour = viewer().value_or(Color::White);
    // The size is scaled to match the checkers on the board. The place is held to 0 to 25, bar to
    // borne off, before narrowing, so -1 becomes 0. An onlooker gets white.
    return QVariant::fromValue(DragChecker{CHECKER * scale_, static_cast<std::uint8_t>(std::clamp(from, 0, 25)), colour});
}

// Turns the drawing into rows for the view's lists. Keys such as "point-13" or "die-0" stay the
// same between drawings, so a row keeps its identity while its values change.
void BackgammonTable::publish() {
    using Item = morvane_kit::ui::KeyedListModel::Item;
    const Drawing& d = drawing_;
    const float s = scale_;
    std::vector<Item> points;
    for (const auto& p : d.points) {
        QVariantMap row;
        row["number"] = p.number;
        row["x"] = p.rect.x;
        row["y"] = p.rect.y;
        row["w"] = p.rect.w;
        row["h"] = p.rect.h;
        row["bottom"] = p.bottom;
        row["origin"] = p.origin;
        row["target"] = p.target;
        row["source"] = p.source;
        // The origin ring 12 px and the target dot 14 px from their ends of the point.
        row["ringY"] = p.bottom ? POINT_HEIGHT * s - 30 : 12.0f;
        row["dotY"] = p.bottom ? 14.0f : POINT_HEIGHT * s - 30;
        row["hasTip"] = p.tooltip.has_value();
        row["tip"] = p.tooltip ? p.tooltip->text : QString();
        row["spoken"] = p.spoken;
        points.push_back({"point-" + QString::number(p.number), row});
    }
    points_.set(std::move(points));

    std::vector<Item> checkers;
    for (const auto& c : d.checkers) {
        const Scheme& sc = scheme(c.colour);
        QVariantMap row;
        row["x"] = c.x;
        row["y"] = c.y;
        row["size"] = c.size;
        row["dark"] = c.colour == Color::Black;
        row["from"] = morvane_kit::color(sc.from);
        row["to"] = morvane_kit::color(sc.to);
        row["border"] = morvane_kit::color(sc.border);
        row["ring"] = morvane_kit::color(sc.ring);
        row["ink"] = morvane_kit::color(sc.label);
        row["label"] = c.label ? QString::number(*c.label) : QString();
        row["selected"] = c.selected;
        row["glow"] = c.glow;
        row["opacity"] = c.opacity;
        row["draggable"] = c.draggable;
        row["place"] = c.from;
        row["ghost"] = c.kind == CheckerLook::Kind::Ghost;
        row["flying"] = c.kind == CheckerLook::Kind::Flying;
        row["lifted"] = c.lifted;
        checkers.push_back({QString::fromStdString(c.key), row});
    }
    checkers_.set(std::move(checkers));

    std::vector<Item> dice;
    const auto die_row = [](const DieLook& die) {
        QVariantMap row;
        row["x"] = die.x;
        row["y"] = die.y;
        row["size"] = die.size;
        row["used"] = die.used;
        row["dark"] = die.dark;
        row["value"] = die.value;
        QVariantList pips;
        for (int cell : die.pips) pips << cell;
        row["pips"] = pips;
        return row;
    };
    for (std::size_t i = 0; i < d.dice.size(); ++i) dice.push_back({"die-" + QString::number(i), die_row(d.dice[i])});
    if (d.opening) {
        // The opening dice have keys of their own, so they aren't taken for the rolled dice, which
        // are numbered from 0.
        dice.push_back({"opening-white", die_row(d.opening->white)});
        dice.push_back({"opening-black", die_row(d.opening->black)});
    }
    dice_.set(std::move(dice));

    std::vector<Item> labels;
    for (const auto& [n, r] : d.labels) {
        QVariantMap row;
        row["x"] = r.x;
        row["y"] = r.y;
        row["w"] = r.w;
        row["h"] = r.h;
        row["text"] = QString::number(n);
        labels.push_back({"label-" + QString::number(n), row});
    }
    labels_.set(std::move(labels));

    // The bar halves, the trays, the cube, the opening dots: everything else placed.
    std::vector<Item> places;
    for (const auto& bar : d.bars) {
        QVariantMap row;
        row["kind"] = "bar";
        row["x"] = bar.rect.x;
        row["y"] = bar.rect.y;
        row["w"] = bar.rect.w;
        row["h"] = bar.rect.h;
        row["source"] = bar.source;
        places.push_back({bar.colour == Color::White ? "bar-white" : "bar-black", row});
    }
    for (const auto& tray : d.trays) {
        const Scheme& sc = scheme(tray.colour);
        QVariantMap row;
        row["kind"] = "tray";
        row["x"] = tray.rect.x;
        row["y"] = tray.rect.y;
        row["w"] = tray.rect.w;
        row["h"] = tray.rect.h;
        row["top"] = tray.top;
        // At most 30 slabs are handed to the view, whatever the board reports; the count next to
        // it is passed on separately.
        row["slabs"] = static_cast<int>(std::min<std::uint32_t>(tray.slabs, 30));
        row["slab"] = SLAB * s;
        row["slabWidth"] = CHECKER * s;
        row["from"] = morvane_kit::color(sc.from);
        row["to"] = morvane_kit::color(sc.to);
        row["border"] = morvane_kit::color(sc.border);
        row["count"] = tray.count;
        row["rest"] = tray.rest;
        places.push_back({tray.colour == Color::White ? "off-white" : "off-black", row});
    }
    if (d.opening) {
        for (const bool white : {true, false}) {
            QVariantMap row;
            row["kind"] = "dot";
            row["x"] = white ? d.opening->white_dot_x : d.opening->black_dot_x;
            row["y"] = d.opening->dot_y;
            row["w"] = 22;
            row["h"] = 22;
            // The first colours are the same as in player_mark(), which ties each dot to its
            // player's disc; change them together.
            row["from"] = morvane_kit::color(white ? 0xfffaf0 : 0x4d453d);
            row["to"] = morvane_kit::color(white ? 0xd6cbb6 : 0x191613);
            places.push_back({white ? "dot-white" : "dot-black", row});
        }
    }
    places_.set(std::move(places));
    // The triangles are painted and not built from rows, so setting the lists doesn't refresh
    // them.
    triangles_->notify();
}

// The handle takes ownership of the table. The table keeps a reference to the context, which
// therefore has to outlive the handle.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<BackgammonTable>(context));
}

}  // namespace backgammon::view
