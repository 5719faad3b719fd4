/*
 * Turns a game position into a board, texts and action buttons, and turns button names back into
 * moves. show() parses a position into view_ and legal_, replay() lays a past step over it in
 * replayed_, and shown_view() picks between the two for the headline, tags, standings and drawing.
 * A move from act(), play_choice() or the automatic roll's timer goes through send(), which
 * empties legal_ until show() fills it again. Drawing runs from render() through draw() to
 * publish(): one clock reading, one Board, then rows for the two list models. fit() only stores
 * the room, so a new size shows at the next render.
 */
#include "protocols/crestcount/src/view/table.h"

#include <algorithm>
#include <cmath>

#include "morvane-api/json/value.h"
#include "morvane-api/log/log.h"
#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/explain.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/crestcount/src/lib/texts.h"
#include "protocols/crestcount/src/settings/settings.h"
#include "protocols/crestcount/src/view/wording.h"

namespace crestcount::view {

namespace {

namespace log = morvane_api::log;

// The index is the link between a button and its move: actions() names the split at place i with
// entry i, and act() looks the name up to find i again. Raising MOST_SPLITS without adding names
// here would leave empty names at the end.
constexpr std::string_view SPLIT_NAMES[MOST_SPLITS] = {"split_0", "split_1", "split_2",
                                                       "split_3", "split_4", "split_5"};

std::string number(std::uint64_t n) { return std::to_string(n); }

// One row shape for climbers and camp markers alike. The keys are plain strings, so renaming one
// here also means renaming it where the rows are read.
QVariantMap mark_row(const morvane_kit::MarkLook& mark, float opacity, bool glow) {
    QVariantMap row;
    row["size"] = mark.size;
    row["fill"] = mark.fill;
    row["border"] = mark.border;
    row["borderWidth"] = mark.border_width;
    row["glyph"] = mark.glyph.text;
    row["glyphColour"] = mark.glyph.colour;
    row["glyphSize"] = mark.glyph.pixel_size;
    row["opacity"] = opacity;
    row["glow"] = glow;
    return row;
}

}  // namespace

// The smaller of the two fits wins: a room of 1088 by 686 gives about 75.2 across and 40.8 high,
// so the unit is 40.8. A height that is not a number leaves the width to decide, and a width that
// is not a number gives 18. Both are caught before the clamp, which would let such a value
// through.
float unit_for(std::pair<float, float> room) {
    const float across = (room.first - 96) / 11 / 1.2f;
    const float high = (room.second - 230) / 13 / 0.86f;
    const float u = std::isnan(high) ? across : std::min(across, high);
    if (std::isnan(u)) return 18;
    return std::clamp(u, 18.0f, 56.0f);
}

// The unit stops at 56, so the wanted width stays between 760 and 788 px; a unit of 40.8 asks for
// about 590 and gets 760. The room's width is applied last, so a narrow room wins over the 760 px
// minimum.
float frame_width(std::pair<float, float> room) {
    return std::min(room.first, std::max(13 * unit_for(room) + 60, 760.0f));
}

// Cells run left to right, then down: face 2 lights cells 0 and 8, the top left and bottom right
// corners. Testing the range before subtracting keeps face 0 from indexing ahead of the table.
std::array<bool, 9> pips(std::uint8_t face) {
    static constexpr std::array<std::array<bool, 9>, 6> FACES{{
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 1},
        {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {1, 0, 1, 0, 0, 0, 1, 0, 1},
        {1, 0, 1, 0, 1, 0, 1, 0, 1},
        {1, 0, 1, 1, 0, 1, 1, 0, 1},
    }};
    return face >= 1 && face <= 5 ? FACES[face - 1] : FACES[5];
}

// The context, clock and timers are kept by reference, so they must outlive the table.
CrestcountTable::CrestcountTable(morvane_kit::Context& context, const morvane_kit::Clock& clock,
                                 morvane_kit::Timers& timers, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), timers_(timers), appear_(clock.now()),
      now_(clock.now()) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into a member and is good only until the next show() or replay() changes it. A
// position shown during a replay updates view_ but stays hidden until the replay ends.
const View* CrestcountTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

// Compares whole moves, contents included, so a split of other columns than the listed ones does
// not pass. An empty list holds nothing, which is how send() blocks a second move.
bool CrestcountTable::holds(const Move& move) const {
    return std::find(legal_.begin(), legal_.end(), move) != legal_.end();
}

// Finds the first listed move of one kind, or null. The pointer leads into legal_, so copy the
// move before anything that changes the list, send() included.
template <class Kind>
const Move* CrestcountTable::first() const {
    const auto found = std::find_if(legal_.begin(), legal_.end(),
                                    [](const Move& move) { return std::holds_alternative<Kind>(move); });
    return found == legal_.end() ? nullptr : &*found;
}

std::optional<protocol::Seat> CrestcountTable::me() const { return position_ ? position_->me : std::nullopt; }

QString CrestcountTable::name(protocol::Seat seat) const {
    if (position_ && seat < position_->names.size()) return QString::fromStdString(position_->names[seat]);
    return text("crest_count.unknown_player");
}

// When the state does not read, the new position and its moves are kept while view_ stays at the
// last state that did read, and the error text goes back to the caller.
protocol::Shown CrestcountTable::show(protocol::Position position) {
    notify();
    auto read = read_view(position.state);
    legal_ = legal_moves(position.moves);
    // Extra splits are only logged here; splits() is what cuts the list to the number of buttons.
    const auto offered = std::count_if(legal_.begin(), legal_.end(),
                                       [](const Move& move) { return std::holds_alternative<Split>(move); });
    if (static_cast<std::size_t>(offered) > MOST_SPLITS)
        log::write({log::Level::warn, "crestcount::view", "splits beyond the buttons",
                    {{"count", static_cast<std::uint64_t>(offered)}}});
    // The state and moves were read above because this move empties the argument.
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    const bool moving = morvane_kit::settings::moving(context_);
    // The camp markers are passed on even when none may fade in, with the flag false while motion
    // is off or a replay covers the live board.
    appear_.follow(placed(*view_), moving && !replayed_, clock_.now());
    if (!moving) appear_.clear();
    // Comes last because wanted() reads the position, the view and the moves set above.
    automate_later();
    return {};
}

// The list is cleared before the signal goes out, so a handler that calls back into the table
// finds no move to send. The move is written after the clear, so the argument must not be a
// reference into legal_.
void CrestcountTable::send(const Move& move, bool automatic) {
    if (!holds(move)) return;
    legal_.clear();
    emit_played(write_move(move), automatic);
    notify();
}

// The checks run from missing data to the setting. The "roll" phase is the one before a turn's
// first roll; a Roll listed in another phase is left to the player. A state equal to asked_ is
// refused, so showing the same position again does not roll twice.
std::optional<Move> CrestcountTable::wanted() const {
    if (!position_ || replayed_ || !view_) return std::nullopt;
    if (!position_->your_turn || position_->over) return std::nullopt;
    if (asked_ && morvane_api::json::same_json(*asked_, position_->state)) return std::nullopt;
    if (!settings::auto_roll(context_) || view_->phase != "roll" || !first<Roll>()) return std::nullopt;
    return Roll{};
}

// A waiting timer is left alone, so repeated positions do not push the roll back.
void CrestcountTable::automate_later() {
    if (task_ || !wanted()) return;
    task_ = timers_.once(AUTO_ROLL_DELAY, [this] { automate(); });
}

// The timer is let go first so that a later position can start another. wanted() is asked again
// because the half second may have changed the answer: a roll by hand empties legal_, and a replay
// or the setting can also rule it out.
void CrestcountTable::automate() {
    task_.reset();
    const auto move = wanted();
    if (!move) return;
    // Recorded before sending, so a position that arrives during the signal is already compared
    // with this state.
    asked_ = position_->state;
    send(*move, true);
}

void CrestcountTable::leave() { task_.reset(); }

// A choice that does not read as a move is dropped here, and one that reads but is not listed is
// dropped by send().
void CrestcountTable::play_choice(const protocol::Choice& choice) {
    if (const auto move = read_move(choice.value)) send(*move);
}

// Keeps the listed order and returns copies, so the result outlives a send(). With eight splits
// listed, the last two get no button.
std::vector<Split> CrestcountTable::splits() const {
    std::vector<Split> out;
    for (const auto& move : legal_) {
        if (out.size() == MOST_SPLITS) break;
        if (const auto* split = std::get_if<Split>(&move)) out.push_back(*split);
    }
    return out;
}

// The order of the checks decides: a resignation hides a winner, and a winner hides whose turn it
// is. With no view the line is empty.
QString CrestcountTable::headline() const {
    const View* view = shown_view();
    if (!view) return {};
    if (view->resigned_seat) return text("crest_count.resigned", {{"name", name(*view->resigned_seat).toStdString()}});
    if (view->winner_seat) {
        const std::uint64_t winner = *view->winner_seat;
        const std::uint64_t count = winner < view->won.size() ? view->won[winner] : 0;
        const std::string needed = number(view->columns_to_win);
        const bool mine = me() && *me() == winner;
        // A winner short of the needed peaks won as the last one in: with 3 needed and 1 held, the
        // text says so instead of counting. A winner seat past the end of won counts as 0 and
        // lands here too.
        if (count < view->columns_to_win)
            return mine ? text("crest_count.you_won_last")
                        : text("crest_count.won_last", {{"name", name(winner).toStdString()}});
        if (mine) return text(morvane_kit::text::counted("crest_count.you_won", count), {{"count", number(count)}});
        return text(morvane_kit::text::counted("crest_count.won", count),
                    {{"count", number(count)}, {"name", name(winner).toStdString()}});
    }
    // Texts that address the viewer ask for an action, so a replay names the seat even when it is
    // the viewer's own.
    if (!replayed_ && me() && *me() == view->turn_seat) {
        if (view->phase == "roll") return text("crest_count.roll_mine");
        if (view->phase == "split") return text("crest_count.split_mine");
        return text("crest_count.decide_mine");
    }
    const std::string who = name(view->turn_seat).toStdString();
    if (view->phase == "roll") return text("crest_count.roll_other", {{"name", who}});
    return text("crest_count.climbing_other", {{"name", who}});
}

// The previous turn's outcome shows only in the "roll" phase, so it goes away once the new turn
// has rolled.
std::vector<protocol::Tag> CrestcountTable::tags() const {
    std::vector<protocol::Tag> out;
    const View* view = shown_view();
    if (!view) return out;
    out.push_back({text(morvane_kit::text::counted("crest_count.columns_to_win", view->columns_to_win),
                        {{"count", number(view->columns_to_win)}}),
                   protocol::Tone::Plain});
    if (view->last && view->phase == "roll") {
        const std::string who = name(view->last->seat).toStdString();
        if (view->last->busted)
            out.push_back({text("crest_count.last_busted", {{"name", who}, {"dice", dice_name(view->last->dice)}}),
                           protocol::Tone::Plain});
        else
            out.push_back({text("crest_count.last_stopped", {{"name", who}}), protocol::Tone::Good});
    }
    // The seat is checked against the list's size before the lookup, and the tag is dropped once
    // the game is over.
    if (const auto seat = me(); seat && *seat < view->out.size() && view->out[*seat] && view->phase != "over")
        out.push_back({text("crest_count.you_are_out"), protocol::Tone::Plain});
    return out;
}

// Totals are counted from the peaks' owners, not read from won. Owners 0, none, 1, 0 and none
// after that give seats 0 and 1 totals of 2 and 1; an open peak equals no seat.
std::optional<protocol::Standings> CrestcountTable::standings() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    protocol::Standings out;
    for (std::size_t seat = 0; seat < view->out.size(); ++seat)
        out.totals.push_back(std::count(view->owners.begin(), view->owners.end(), std::optional<std::uint64_t>(seat)));
    out.total_label = text("crest_count.standings.summits");
    out.plain = true;
    return out;
}

// Splits come first, then stop and roll in listed order, and resign last wherever it was listed. A
// replay offers nothing.
std::vector<protocol::Action> CrestcountTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    const auto offered = splits();
    for (std::size_t i = 0; i < offered.size(); ++i)
        out.push_back({QString::fromStdString(split_name(offered[i].columns)), SPLIT_NAMES[i], protocol::Weight::Main});
    for (const auto& move : legal_) {
        if (std::holds_alternative<Stop>(move)) {
            out.push_back({text("crest_count.stop"), "stop", protocol::Weight::Main});
        } else if (std::holds_alternative<Roll>(move)) {
            if (view_ && view_->phase == "roll") out.push_back({text("crest_count.roll_first"), "roll", protocol::Weight::Main});
            else out.push_back({text("crest_count.roll"), "roll", protocol::Weight::Normal});
        }
    }
    if (first<Resign>()) out.push_back({text("crest_count.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

// A name with no matching move does nothing: "split_2" needs at least three splits on offer. The
// frame is still refreshed, also during a replay, when no move is sent.
void CrestcountTable::act(std::string_view name) {
    if (!replayed_) {
        const auto offered = splits();
        for (std::size_t i = 0; i < MOST_SPLITS; ++i)
            if (name == SPLIT_NAMES[i] && i < offered.size()) send(offered[i]);
        const Move* chosen = nullptr;
        if (name == "resign") chosen = first<Resign>();
        else if (name == "roll") chosen = first<Roll>();
        else if (name == "stop") chosen = first<Stop>();
        // The copy is needed: chosen points into legal_, which send() clears before it writes the
        // move.
        if (chosen) send(Move(*chosen));
    }
    notify();
}

// Only resigning asks first. The live view is used, not a replayed one, since that is the game the
// resignation applies to. With seats 0 and 2 still in and the viewer in seat 2, seat 0 is left
// alone and the question names it; with two or more others left it stays general.
std::optional<protocol::Ask> CrestcountTable::ask(std::string_view name) const {
    if (name != "resign") return std::nullopt;
    if (!view_) return protocol::Ask::resign_saying(text("crest_count.resign_confirm"));
    auto others = view_->still_in();
    if (const auto seat = me()) std::erase(others, *seat);
    if (others.size() == 1)
        return protocol::Ask::resign_saying(
            text("crest_count.resign_confirm_last", {{"name", this->name(others.front()).toStdString()}}));
    return protocol::Ask::resign_saying(text("crest_count.resign_confirm"));
}

// Being out comes before any count. Below the target the text gives both numbers, such as 2 of 3;
// from the target on, only the count. A seat missing from won counts as 0.
std::optional<QString> CrestcountTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    if (seat < view->out.size() && view->out[seat]) return text("crest_count.out_detail");
    const std::uint64_t count = seat < view->won.size() ? view->won[seat] : 0;
    if (count < view->columns_to_win)
        return text(morvane_kit::text::counted("crest_count.detail", count),
                    {{"count", number(count)}, {"needed", number(view->columns_to_win)}});
    return text(morvane_kit::text::counted("crest_count.summits", count), {{"count", number(count)}});
}

std::optional<morvane_kit::MarkLook> CrestcountTable::player_mark(protocol::Seat seat) const {
    return morvane_kit::seat::mark(seat, 18);
}

void CrestcountTable::fit(float width, float height) { room_ = {width, height}; }

// Works from the stored room, not from the last drawn board, so it is right straight after fit().
std::optional<float> CrestcountTable::wide() const { return view::frame_width(room_); }

// Ending a replay asks for the automatic roll again, because wanted() refuses it while one is on
// screen. A past state that does not read returns its error and leaves the screen as it was.
protocol::Shown CrestcountTable::replay(std::optional<protocol::Past> past) {
    notify();
    if (!past) {
        replayed_.reset();
        automate_later();
        return {};
    }
    auto read = read_view(past->state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    std::optional<Move> moved;
    // An unreadable move does not stop the replay; the caption is then made without it. The
    // caption must come before the view is moved into replayed_.
    if (auto move = read_move(past->moved)) moved = std::move(*move);
    QString line = view::caption(moved, *read, past->seat, mover_name(*past));
    replayed_ = Replayed{std::move(*read), std::move(line)};
    return {};
}

QString CrestcountTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

// Groups neighbouring steps of one seat into a turn. Entries without a seat or with an unreadable
// state are skipped and do not break a run: seats 0, 0, none, 0, 1, 0 give three turns, the first
// with three lines.
std::vector<protocol::Turn> CrestcountTable::turns(const std::vector<protocol::Past>& pasts) const {
    std::vector<protocol::Turn> out;
    std::vector<Step> run;
    const auto close = [&] {
        if (run.empty()) return;
        protocol::Turn turn{run.front().seat, summary(run), {}};
        for (const auto& step : run) turn.lines.push_back(view::caption(step.moved, step.view, step.seat, step.name));
        out.push_back(std::move(turn));
        run.clear();
    };
    for (const auto& past : pasts) {
        if (!past.seat) continue;
        auto step = read_step(past);
        if (!step) continue;
        if (!run.empty() && run.front().seat != step->seat) close();
        run.push_back(std::move(*step));
    }
    // The last run has no following seat to close it, so it is closed here; with no steps this
    // adds nothing.
    close();
    return out;
}

// The camps are worked out over the whole history at once, and list i belongs to entry i, so both
// must keep the same order and length.
void CrestcountTable::recent(const std::vector<protocol::Past>& pasts) {
    const auto made = camps(pasts);
    since_ = morvane_kit::since::Since<Camp>::from_each(
        pasts, [&](std::size_t i, const protocol::Past&) { return made[i]; });
    notify();
}

// Reads the clock afresh instead of using now_, so the answer does not wait for a frame.
bool CrestcountTable::settled() const { return appear_.settled(clock_.now()); }

std::optional<QString> CrestcountTable::table_covered() const {
    const auto board = morvane_kit::settings::chosen(settings::BOARD, context_);
    if (board != "alpine" && board != "wood") return std::nullopt;
    return text(morvane_kit::settings::chosen_label(settings::BOARD, context_));
}

// The number is the index plus 2, so index 0 reads as 2 and index 10 as 12. Ownership is compared
// with the viewer in the given view, so a replayed step is explained from its own state.
QString CrestcountTable::explanation(const View& view, std::size_t peak) const {
    const QString first = text("crest_count.explain.peak", {{"number", number(peak + 2)}});
    QString second;
    const auto& owner = view.owners[peak];
    if (!owner) {
        // The plain sentence says three summits win.
        if (view.columns_to_win == 3) second = text("crest_count.explain.open");
        else
            second = text(morvane_kit::text::counted("crest_count.explain.open_count", view.columns_to_win),
                          {{"count", number(view.columns_to_win)}});
    } else if (view.viewer() && *view.viewer() == *owner) {
        second = text("crest_count.explain.yours");
    } else {
        second = text("crest_count.explain.taken", {{"name", name(*owner).toStdString()}});
    }
    return first + QLatin1Char(' ') + second;
}

// Builds the frame without changing the table. Fades are measured at now_, which render() sets
// once, so all markers share one instant. In a replay the glow and the notes stay off, since they
// describe the live game.
Board CrestcountTable::draw(const View& view) const {
    Board board;
    board.unit = unit_for(room_);
    board.width = view::frame_width(room_);
    board.look = settings::look(context_);
    const float u = board.unit;
    const bool live = !replayed_;
    for (std::size_t c = 0; c < PEAKS; ++c) {
        PeakLook peak;
        peak.index = c;
        peak.number = static_cast<int>(c + 2);
        if (view.owners[c]) peak.owner = static_cast<std::size_t>(*view.owners[c]);
        std::optional<QString> note;
        if (live)
            for (const auto& mark : since_)
                if (mark.at.peak == c) {
                    // The first note found for a peak is the one shown, even when several camps
                    // were made there.
                    note = mark.by;
                    break;
                }
        peak.tooltip = *morvane_kit::explain::tip(explanation(view, c), note);
        const QColor fill = peak.owner ? morvane_kit::color(morvane_kit::seat::colour(*peak.owner), board.look.taken_alpha)
                                       : morvane_kit::color(board.look.open_square, board.look.open_alpha);
        // Counts down because the squares are stored top first: on a peak 7 high, square 4 lands
        // at place 3.
        for (int k = view.heights[c]; k >= 1; --k) {
            SquareLook square;
            square.number = static_cast<std::uint8_t>(k);
            square.fill = fill;
            // A runner at 0 matches no square, since k stops at 1, so 0 means no climber here. An
            // owned peak shows none either. The disc's fill is the same for each seat; the border
            // colour and shape tell them apart.
            if (view.runners[c] == k && !peak.owner) {
                const std::size_t seat = static_cast<std::size_t>(view.turn_seat);
                morvane_kit::MarkLook disc;
                disc.kind = morvane_kit::MarkLook::Kind::Shaped;
                disc.size = 0.5 * u;
                disc.fill = morvane_kit::color(CLIMBER);
                disc.border = morvane_kit::color(morvane_kit::seat::colour(seat));
                disc.border_width = 2;
                square.climber = morvane_kit::seat::shaped(disc, seat, CLIMBER, 0.5f * u);
            }
            for (std::size_t s = 0; s < view.markers.size(); ++s) {
                if (view.markers[s][c] != k) continue;
                // Seat, peak and height must match what placed() gave to show(), as this is the
                // key the fade is looked up by.
                const Placed item{s, c, static_cast<std::uint8_t>(k)};
                square.markers.push_back({s, morvane_kit::seat::mark(s, 0.3f * u), appear_.opacity(item, now_),
                                          live && since_.find(Camp{s, c}) != nullptr});
            }
            peak.squares.push_back(std::move(square));
        }
        board.peaks.push_back(std::move(peak));
    }
    const bool current = !view.dice.empty();
    // With no dice in hand the previous turn's are shown faded. With neither, the empty list is
    // used and no die is drawn.
    const auto& faces = current ? view.dice : view.last ? view.last->dice : view.dice;
    for (const auto face : faces) board.dice.push_back({face, !current, pips(face)});
    return board;
}

// The clock is read first because both the fades and the drawing use now_. Clearing comes before
// the check for time left, so turning motion off ends a fade in this very frame. Without a view an
// empty board is published, which also empties both models.
void CrestcountTable::render() {
    now_ = clock_.now();
    if (!morvane_kit::settings::moving(context_)) appear_.clear();
    // The old value is kept so that changed() goes out only when animation starts or stops; frames
    // in between reach the screen through the models.
    const bool was = animating_;
    animating_ = appear_.left(now_) != morvane_kit::Duration::zero();
    const View* view = shown_view();
    board_ = view ? draw(*view) : Board{};
    publish();
    // The view stops asking for frames once the fades are over.
    if (was != animating_) emit changed();
}

// Flattens board_ into rows. The keys use the index alone, so a peak or die keeps its key from
// frame to frame whatever it shows.
void CrestcountTable::publish() {
    std::vector<morvane_kit::ui::KeyedListModel::Item> peaks;
    for (const auto& peak : board_.peaks) {
        QVariantMap row;
        row["index"] = static_cast<int>(peak.index);
        row["number"] = peak.number;
        row["owned"] = peak.owner.has_value();
        row["bar"] = morvane_kit::color(peak.owner ? morvane_kit::seat::colour(*peak.owner) : 0);
        row["tooltip"] = QVariant::fromValue(peak.tooltip);
        row["spoken"] = peak.tooltip.text;
        QVariantList squares;
        for (const auto& square : peak.squares) {
            QVariantMap s;
            s["number"] = square.number;
            s["fill"] = square.fill;
            s["climbing"] = square.climber.has_value();
            // Without a climber a default mark fills the entry, so the keys stay the same and
            // "climbing" tells whether to draw it.
            s["climber"] = mark_row(square.climber.value_or(morvane_kit::MarkLook{}), 1, false);
            QVariantList markers;
            for (const auto& marker : square.markers) markers.push_back(mark_row(marker.mark, marker.opacity, marker.glow));
            s["markers"] = markers;
            // The marks' row, one pixel apart, wrapping at the square's width.
            double across = square.climber ? square.climber->size : 0;
            // The gap is added only after something is already there: a 20 px climber and two 12
            // px markers make 46, the two markers alone 25. With a unit of 40 the first is then
            // held to 40.
            for (const auto& marker : square.markers) across += (across > 0 ? 1 : 0) + marker.mark.size;
            s["across"] = std::min<double>(across, board_.unit);
            squares.push_back(s);
        }
        row["squares"] = squares;
        peaks.push_back({QStringLiteral("peak-%1").arg(peak.index), row});
    }
    peaks_.set(std::move(peaks));
    std::vector<morvane_kit::ui::KeyedListModel::Item> dice;
    for (std::size_t i = 0; i < board_.dice.size(); ++i) {
        const auto& die = board_.dice[i];
        QVariantMap row;
        row["face"] = die.face;
        row["faded"] = die.faded;
        QVariantList cells;
        for (const bool pip : die.pips) cells.push_back(pip);
        row["pips"] = cells;
        dice.push_back({QStringLiteral("die-%1").arg(i), row});
    }
    dice_.set(std::move(dice));
}

// These colours come from the last drawn board, so a changed setting shows once render() has run.
QColor CrestcountTable::frame_top() const { return morvane_kit::color(board_.look.frame_top); }
QColor CrestcountTable::frame_bottom() const { return morvane_kit::color(board_.look.frame_bottom); }
QColor CrestcountTable::panel() const { return morvane_kit::color(board_.look.panel); }
QColor CrestcountTable::outline() const { return morvane_kit::color(board_.look.outline); }
QColor CrestcountTable::square_edge() const { return morvane_kit::color(board_.look.outline, 0.35); }
QColor CrestcountTable::numbers() const { return morvane_kit::color(board_.look.numbers); }

// Leaves the clock and timers at their defaults; tests can build the table directly with their
// own.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<CrestcountTable>(context));
}

}  // namespace crestcount::view
