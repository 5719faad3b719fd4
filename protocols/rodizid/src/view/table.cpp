/*
 * Keeps the state behind the Ludo screen: the live position and its view, an optional replayed
 * step and the moves still allowed. show and replay each copy the view on screen, swap in the new
 * one and let animate turn the difference into glides; headline, tags, standings and player
 * details then read shown_view, which puts a replay before the live view. Actions and clicks both
 * end in send, which empties the legal moves until show fills them again. Cell sizing and the
 * comparison of two views are free functions that need no table.
 */
#include "protocols/rodizid/src/view/table.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/rodizid/src/lib/texts.h"
#include "protocols/rodizid/src/settings/settings.h"
#include "protocols/rodizid/src/view/geometry.h"

namespace rodizid::view {

namespace {

QString said(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {}) {
    return QString::fromStdString(text_now(key, values));
}

std::string die_of(const View& view) { return std::to_string(view.throw_ ? view.throw_->die : 0); }

}  // namespace

float cell_size(std::pair<float, float> area) {
    // For 1088 × 686 the smaller side gives (686 − 22) / 11 = 60.36, so cells of 60. A width that
    // is NaN comes through std::min as NaN and fails the test below.
    const float m = std::isnan(area.second) ? area.first : std::min(area.first, area.second);
    const float c = std::floor((m - 22) / 11);
    // No number at all takes the smallest board.
    if (!(c >= 25)) return 25;
    return std::min(64.0f, c);
}

std::vector<Piece> touched(const protocol::Past& past) {
    const auto move = read_move(past.moved);
    if (!move || !std::holds_alternative<MovePiece>(*move)) return {};
    const auto view = read_view(past.state);
    if (!view || !view->last) return {};
    std::vector<Piece> out{{view->last->seat, view->last->piece}};
    for (const auto& knock : view->last->knocked) out.push_back({knock.seat, knock.piece});
    return out;
}

std::vector<glide::Change<Piece>> changes(const std::vector<Seat>& before, const std::vector<Seat>& after) {
    std::vector<glide::Change<Piece>> out;
    // Seats are compared by index, and one that is in only one of the two views is left out.
    const std::size_t n = std::min(before.size(), after.size());
    for (std::size_t s = 0; s < n; ++s) {
        const Seat& was = before[s];
        const Seat& now = after[s];
        // A seat that had already resigned has nothing left to move, and its pieces must not fade
        // a second time.
        if (was.resigned) continue;
        for (std::uint64_t k = 0; k < 4; ++k) {
            const std::int32_t a = was.pieces[k];
            const Piece key{s, k};
            if (!now.resigned) {
                const std::int32_t b = now.pieces[k];
                // A knocked piece is a move too: from 12 to a negative position, route gives just
                // the two end points, so it flies straight to its yard.
                if (b != a) out.push_back(glide::Moved<Piece>{route(now.colour, k, a, b), key});
            } else if (a < HOME) {
                // Pieces that had reached the goal do not fade. The route from a to a serves only
                // to turn the position into a glide point, yard spots included.
                out.push_back(glide::Gone<Piece>{key, route(was.colour, k, a, a).front()});
            }
        }
    }
    return out;
}

// The pointer leads into entries, so it holds only as long as that list is left unchanged.
const Entry* Board::at(Cell cell) const {
    for (const auto& entry : entries)
        if (entry.cell == cell) return &entry;
    return nullptr;
}

RodizidTable::RodizidTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), glide_(clock.now()), painting_(*this, false), marks_(*this, true) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into replayed_ or view_; whoever replaces either must copy the view first, as
// show and replay do.
const View* RodizidTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

const std::vector<std::string>& RodizidTable::names() const {
    // Gives the function something lasting to refer to while there is no position yet.
    static const std::vector<std::string> none;
    return position_ ? position_->names : none;
}

bool RodizidTable::is_legal(const Move& move) const {
    // A piece move matches by its piece; a throw or a resignation by its kind.
    return std::find(legal_.begin(), legal_.end(), move) != legal_.end();
}

void RodizidTable::animate(const std::optional<View>& before, bool moving, morvane_kit::Instant now) {
    const View* shown = shown_view();
    // The first position has no view before it, so it appears in place, as does everything when
    // motion is switched off.
    if (moving && before && shown) glide_.follow(changes(before->seats, shown->seats), now);
    else glide_.clear();
}

protocol::Shown RodizidTable::show(protocol::Position position) {
    notify();
    std::optional<View> before;
    if (const View* shown = shown_view()) before = *shown;
    // The state and the moves are read before the position is moved from. If the state does not
    // read, position_ and legal_ are already the new ones, while view_ keeps its last value.
    auto read = read_view(position.state);
    legal_ = legal_moves(position.moves);
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    // While a replay is on screen, the views before and after are the same replayed one, so the
    // list of changes is empty.
    animate(before, morvane_kit::settings::moving(context_), clock_.now());
    return {};
}

protocol::Shown RodizidTable::replay(std::optional<protocol::Past> past) {
    notify();
    std::optional<View> before;
    if (const View* shown = shown_view()) before = *shown;
    if (!past) {
        // Ending the replay uncovers the live view again, and the pieces glide there from the
        // replayed step.
        replayed_.reset();
        animate(before, morvane_kit::settings::moving(context_), clock_.now());
        return {};
    }
    auto read = read_view(past->state);
    // A step that does not read leaves the replay shown so far in place.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    const std::string who = past->seat ? name(past->names, *past->seat) : text_now("rodizid.unknown_player");
    QString caption;
    if (const auto move = read_move(past->moved)) {
        const View& v = *read;
        if (std::holds_alternative<ThrowDie>(*move)) {
            if (v.throw_) caption = said("rodizid.replay.threw", {{"name", who}, {"die", die_of(v)}});
        } else if (std::holds_alternative<MovePiece>(*move)) {
            // The first match wins: a piece that leaves the yard and knocks another on the same
            // step is told as a knock, not as an entry.
            std::string_view key = "rodizid.replay.moved";
            if (v.last && !v.last->knocked.empty()) key = "rodizid.replay.knocked";
            else if (v.last && v.last->from < 0) key = "rodizid.replay.entered";
            else if (v.last && v.last->to == HOME) key = "rodizid.replay.home";
            caption = said(key, {{"name", who}});
        } else {
            caption = said("rodizid.replay.resigned", {{"name", who}});
        }
    }
    // The caption had to be built before this, because v refers to the view that is moved away
    // here.
    replayed_ = Replayed{std::move(*read), caption};
    animate(before, morvane_kit::settings::moving(context_), clock_.now());
    return {};
}

QString RodizidTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

void RodizidTable::send(const Move& move) {
    if (legal_.empty() || !is_legal(move)) return;
    // Emptied before the move goes out, so a second click, or a call made while the signal is
    // being handled, finds nothing legal.
    legal_.clear();
    emit_played(write_move(move), false);
    notify();
}

std::vector<Piece> RodizidTable::playable() const {
    std::vector<Piece> out;
    // A watcher has no seat of their own, and during a replay the listed moves belong to the live
    // position, not to the one on screen.
    if (!position_ || !position_->me || replayed_) return out;
    for (const auto& move : legal_)
        if (const auto* piece = std::get_if<MovePiece>(&move)) out.push_back({*position_->me, piece->piece});
    return out;
}

std::vector<protocol::Action> RodizidTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    if (is_legal(ThrowDie{})) out.push_back({said("rodizid.throw"), "throw", protocol::Weight::Main});
    if (is_legal(Resign{})) out.push_back({said("rodizid.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

void RodizidTable::act(std::string_view name) {
    if (name == "throw") send(ThrowDie{});
    else if (name == "resign") send(Resign{});
    notify();
}

std::optional<protocol::Ask> RodizidTable::ask(std::string_view name) const {
    if (name == "resign") return protocol::Ask::resign();
    return std::nullopt;
}

std::optional<std::string_view> RodizidTable::shortcut(std::string_view name) const {
    if (name == "throw") return std::string_view("t");
    return std::nullopt;
}

QString RodizidTable::headline() const {
    const View* view = shown_view();
    if (!view) return said("rodizid.title");
    const auto& seats = names();
    // The order matters: a winner is named even when the game is over. A replay skips the next
    // block, so the viewer's own past turns are told by name, like those of others.
    if (view->winner) return said("rodizid.wins", {{"name", name(seats, *view->winner)}});
    if (!replayed_ && position_) {
        if (position_->over) return said("rodizid.over");
        if (position_->me && *position_->me == view->next) {
            if (!view->thrown) return said("rodizid.your_throw");
            return said("rodizid.your_move", {{"die", die_of(*view)}});
        }
    }
    if (view->thrown) return said("rodizid.their_move", {{"name", name(seats, view->next)}, {"die", die_of(*view)}});
    return said("rodizid.their_throw", {{"name", name(seats, view->next)}});
}

std::vector<protocol::Tag> RodizidTable::tags() const {
    const View* view = shown_view();
    if (!view || !view->blocks) return {};
    return {protocol::Tag{said("rodizid.blocks"), protocol::Tone::Plain}};
}

std::optional<morvane_kit::MarkLook> RodizidTable::player_mark(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view || seat >= view->seats.size()) return std::nullopt;
    // The colour comes from the seat's record rather than its index; the modulo keeps it inside
    // the four-colour tables.
    const std::uint64_t i = view->seats[seat].colour % 4;
    morvane_kit::MarkLook disc;
    disc.kind = morvane_kit::MarkLook::Kind::Seat;
    disc.size = 18;
    disc.radius = 9999;
    // The mark holds one fill: the pawn's light side, rimmed in its dark one.
    disc.fill = morvane_kit::color(design::PAWN_LIGHT[i]);
    disc.border = morvane_kit::color(design::PAWN_DARK[i]);
    disc.border_width = 1;
    return morvane_kit::seat::shaped(disc, seat, design::PAWN_LIGHT[i], 18);
}

std::optional<QString> RodizidTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view || seat >= view->seats.size()) return std::nullopt;
    const Seat& s = view->seats[seat];
    if (s.resigned) return said("rodizid.detail_resigned");
    return said("rodizid.detail", {{"home", std::to_string(s.home())}});
}

std::optional<protocol::Standings> RodizidTable::standings() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    protocol::Standings out;
    // One total per seat, in seat order and with resigned seats included, so that totals line up
    // with seats.
    for (const auto& seat : view->seats) out.totals.push_back(static_cast<std::int64_t>(seat.home()));
    out.total_label = said("rodizid.standings.home");
    out.plain = true;
    return out;
}

void RodizidTable::fit(float width, float height) { area_ = {width, height}; }

std::optional<float> RodizidTable::wide() const {
    if (!shown_view()) return std::nullopt;
    // Undoes the sum in cell_size: cells of 60 need 11 × 60 + 22 = 682 pixels.
    return 11 * cell_size(area_) + 22;
}

void RodizidTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = morvane_kit::since::Since<Piece>::from(pasts, [](const protocol::Past& past) { return touched(past); });
    notify();
}

void RodizidTable::click(int seat, int piece) {
    // Tested while still signed, since -1 would turn into a huge index in the casts below.
    if (seat < 0 || piece < 0 || piece > 3) return;
    const auto mine = playable();
    const Piece at{static_cast<std::uint64_t>(seat), static_cast<std::uint64_t>(piece)};
    // Seat and piece must both match, so clicks on another player's pieces, on pieces that cannot
    // move or during a replay do nothing.
    if (std::find(mine.begin(), mine.end(), at) == mine.end()) return;
    send(MovePiece{at.piece});
}

QColor RodizidTable::frame_top() const { return morvane_kit::color((*theme_)[3]); }
QColor RodizidTable::frame_bottom() const { return morvane_kit::color((*theme_)[4]); }
QColor RodizidTable::frame_edge() const { return morvane_kit::color((*theme_)[5]); }
QColor RodizidTable::background_top() const { return morvane_kit::color(palette_.background[0]); }
QColor RodizidTable::background_bottom() const { return morvane_kit::color(palette_.background[1]); }

// The handle owns the table, but the table only refers to the context, which must outlive both.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<RodizidTable>(context));
}

}  // namespace rodizid::view
