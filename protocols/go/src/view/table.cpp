/*
 * Runs a Go board between the game screen and the board view. show() decodes a position into the
 * live view, the legal moves and Black's seat, then starts the fading of stones. Clicks, choices
 * and actions all end in send(), which empties the legal list so that no second move can follow
 * before the next position. render() turns this state into a drawn board and publish() flattens
 * that into grid cells. While a replayed step is set, what is shown comes from it instead of the
 * live view.
 */
#include "protocols/go/src/view/table.h"

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "morvane-kit/ui/colours.h"
#include "protocols/go/src/settings/settings.h"
#include "protocols/go/src/view/wording.h"

namespace gogame::view {

namespace {

std::string decimal(double value) { return morvane_kit::text::decimal(value); }

}  // namespace

// The context and the clock are kept as references, so both must outlive the table.
GoTable::GoTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), glide_(clock.now()) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into a member: copy the view before replacing view_ or replayed_ if the old
// one is still needed, as show() does.
const View* GoTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

// The result points into legal_ and dies when show() or send() clears the list; callers here use
// it only as a yes or no.
const Move* GoTable::find(const Move& move) const {
    const auto found = std::find(legal_.begin(), legal_.end(), move);
    return found == legal_.end() ? nullptr : &*found;
}

// The point is part of a stone's identity as well as its position, so a white stone replaced by a
// black one at the same point is one stone leaving and another arriving, not a change of one
// stone.
glide::Layout<Placed> stones(const View& view) {
    glide::Layout<Placed> out;
    for (std::uint64_t y = 0; y < view.size; ++y)
        for (std::uint64_t x = 0; x < view.size; ++x)
            if (const auto stone = view.stone(x, y)) {
                const glide::At at{static_cast<float>(x), static_cast<float>(y)};
                out.emplace_back(Placed{*stone, at}, at);
            }
    return out;
}

// The move only tells whether a stone was placed at all; the point itself is read from the state's
// last move, so a step whose state has none gives nothing.
std::optional<Point> placed(const protocol::Past& past) {
    const auto move = decode_move(past.moved);
    if (!move || !point_of(*move)) return std::nullopt;
    const auto view = decode_view(past.state);
    if (!view || !view->last) return std::nullopt;
    return view->last->point;
}

// The limit itself still fits: 25 lines are drawn, 26 are refused.
std::optional<QString> too_large(const View& view) {
    if (view.size <= MOST_LINES) return std::nullopt;
    return text("go.too_large", {{"size", std::to_string(view.size)}});
}

// With motion off, nothing drawn before or nothing to draw now, the glide is emptied, so the
// stones stand at once rather than fade from an unrelated board.
void GoTable::animate(const std::optional<View>& old, bool moving, morvane_kit::Instant now) {
    const View* shown = shown_view();
    if (!moving || !old || !shown) {
        glide_.clear();
        return;
    }
    glide_.follow(glide::changes(stones(*old), stones(*shown)), now);
}

// An oversized board is refused before any member changes. After that the order matters: the old
// view is copied first, Black's seat is found while the position is still whole, and the glide
// starts last, once view_ holds the new stones.
protocol::Shown GoTable::show(protocol::Position position) {
    auto read = decode_view(position.state);
    // Not something the server would send; the table stays as it was.
    if (read)
        if (auto refused = too_large(*read)) return std::unexpected(*refused);
    notify();
    std::optional<View> old;
    if (const View* shown = shown_view()) old = *shown;
    legal_.clear();
    legal_values_.clear();
    for (const auto& value : position.moves)
        if (auto move = decode_move(value)) {
            // Both lists grow together and an entry that does not decode is left out of both, so
            // the same index means the same move in each.
            legal_.push_back(*move);
            legal_values_.push_back(value);
        }
    pending_.reset();
    if (read) {
        const auto& ids = position.ids;
        // Black's id gives the seat by its place in the list: with ids "ann", "bob" and black
        // "bob", the seat is 1. An empty id is never looked up, and falls to the turn below.
        const auto found = read->black.empty() ? ids.end() : std::find(ids.begin(), ids.end(), read->black);
        if (found != ids.end()) {
            black_seat_ = static_cast<protocol::Seat>(found - ids.begin());
        } else if (position.turn) {
            // Two seats: the one on turn plays the colour to play.
            if (read->black_next()) black_seat_ = *position.turn;
            else black_seat_ = *position.turn == 0 ? 1 : 0;
        }
    }
    // ids above is a reference into position, so the move has to come after the seat is worked
    // out.
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    animate(old, morvane_kit::settings::moving(context_), clock_.now());
    return {};
}

// The list is emptied before the move goes out, so a repeated click finds nothing legal. The move
// must not refer to an element of legal_, since it is encoded after the clearing; callers pass
// their own copies.
void GoTable::send(const Move& move) {
    if (legal_.empty() || !find(move)) return;
    legal_.clear();
    legal_values_.clear();
    pending_.reset();
    emit_played(encode(move), false);
    notify();
}

// During a replay a click only drops the preview. Otherwise a legal point becomes the preview, the
// same point again sends the stone, and a different legal point moves the preview there without
// sending.
void GoTable::clicked(Point point) {
    if (replayed_) {
        pending_.reset();
        notify();
        return;
    }
    const Move here = Place{point};
    if (find(here)) {
        if (pending_ == point) send(here);
        else pending_ = point;
    } else {
        pending_.reset();
    }
    notify();
}

void GoTable::click(int x, int y) {
    // Negative values are turned away before the cast, which would make -1 a huge unsigned number.
    // Points past the far edge need no check here, as they match no legal move.
    if (x < 0 || y < 0) return;
    clicked({static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(y)});
}

// The earlier preview goes first, so a null choice, a pass or a stone that is not legal leaves
// none behind.
void GoTable::light(const protocol::Choice* choice) {
    pending_.reset();
    if (choice)
        if (const auto move = decode_move(choice->value))
            if (const Point* point = point_of(*move); point && find(*move)) pending_ = *point;
    notify();
}

void GoTable::play_choice(const protocol::Choice& choice) {
    if (const auto move = decode_move(choice.value)) send(*move);
}

// Escape counts as handled only when there was a preview to clear; otherwise the key is reported
// as unused.
bool GoTable::key(const protocol::KeyStroke& stroke) {
    if (stroke.key != "escape" || !pending_) return false;
    pending_.reset();
    notify();
    return true;
}

// The names given here are the ones act() and ask() compare against, so they must change together.
std::vector<protocol::Action> GoTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    if (find(Pass{})) out.push_back({text("go.pass"), "pass", protocol::Weight::Normal});
    if (find(Resign{})) out.push_back({text("go.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

void GoTable::act(std::string_view name) {
    if (name == "pass") send(Pass{});
    else if (name == "resign") send(Resign{});
    notify();
}

std::optional<protocol::Ask> GoTable::ask(std::string_view name) const {
    // The live view is read, not the shown one, because the pass would be played in the live
    // position.
    if (name == "resign") return protocol::Ask::resign();
    // A second pass in a row ends the game on the server: say what each side would score.
    if (name == "pass" && view_ && view_->passes == 1 && view_->count) {
        const auto& score = view_->count->score;
        return protocol::Ask::confirm(
            text("go.end.ask", {{"black", decimal(score.black)}, {"white", decimal(score.white)}}),
            text("go.end.yes"), text("go.end.no"));
    }
    return std::nullopt;
}

std::vector<protocol::Tag> GoTable::tags() const {
    std::vector<protocol::Tag> out;
    const View* view = shown_view();
    if (!view) return out;
    out.push_back({text("go.komi", {{"komi", decimal(view->komi)}}), protocol::Tone::Plain});
    if (view->handicap != 0)
        out.push_back({text("go.handicap", {{"stones", std::to_string(view->handicap)}}), protocol::Tone::Plain});
    if (view->passes == 1 && !view->result) out.push_back({text("go.passed"), protocol::Tone::News});
    return out;
}

std::optional<QString> GoTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view || !black_seat_) return std::nullopt;
    // Any seat other than Black's is treated as White's. An ended game without a score, for
    // instance, still goes on to the line of captures.
    const bool black = seat == *black_seat_;
    const std::string side = text(black ? "go.black" : "go.white").toStdString();
    if (view->result && view->result->score) {
        const double score = black ? view->result->score->black : view->result->score->white;
        return text("go.scored", {{"side", side}, {"score", decimal(score)}});
    }
    const std::uint32_t count = black ? view->captures.black : view->captures.white;
    const std::string key = morvane_kit::text::counted("go.captured", count);
    return text(key, {{"side", side}, {"count", std::to_string(count)}});
}

std::optional<morvane_kit::MarkLook> GoTable::player_mark(protocol::Seat seat) const {
    if (!shown_view() || !black_seat_) return std::nullopt;
    return morvane_kit::seat::side(seat != *black_seat_, 18);
}

void GoTable::fit(float width, float height) { room_ = {width, height}; }

std::optional<float> GoTable::wide() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    // The two extra cells hold the labels on either side. Nine lines in a room 686 high give 11
    // cells of 60 px, so 660 plus the frame of 18 makes 678.
    const std::uint64_t cells = std::max<std::uint64_t>(view->size, 1) + 2;
    return view::cell_size(view->size, room_) * static_cast<float>(cells) + FRAME;
}

void GoTable::recent(const std::vector<protocol::Past>& pasts) {
    marks_ = morvane_kit::since::Since<Point>::from(pasts, [](const protocol::Past& past) { return placed(past); });
    notify();
}

// The steps feed one another: the look and the fading stones must be ready before draw(), and
// publish() reads the board that draw() returns. The clock is read once, so the opacities and the
// question whether the glide still runs refer to the same instant.
void GoTable::render() {
    look_ = settings::look(context_);
    const morvane_kit::Instant now = clock_.now();
    // Motion turned off stops what still fades.
    if (!morvane_kit::settings::moving(context_)) glide_.clear();
    shown_.clear();
    for (const auto& [placed, look] : glide_.shown(now))
        shown_.push_back({placed.piece, placed.at.x, placed.at.y, look.opacity});
    const bool was = animating_;
    animating_ = glide_.running(now);
    board_ = draw();
    publish();
    // The view stops asking for frames once the glide is over.
    if (was != animating_) emit changed();
}

void GoTable::publish() {
    // Without a view the grid gets no cells, even if board_ still holds a drawing.
    const auto side = static_cast<std::size_t>(shown_view() ? board_.cells() : 0);
    cells_.set_grid(side, side);
    cells_.set_look({morvane_kit::ui::color(look_.line), board_.cell, board_.cell, 0});
    if (side == 0) {
        cells_.show({});
        return;
    }
    const QColor black_from = morvane_kit::color(look_.black_from);
    const QColor white_from = morvane_kit::color(look_.white_from);
    std::vector<morvane_kit::grid::CellData> cells;
    cells.reserve(side * side);
    // Cells include the ring of labels, points do not. On nine lines the point (4, 4) is cell 5 ×
    // 11 + 5 = 60 but entry 4 × 9 + 4 = 40 of the points.
    const std::uint64_t n = board_.lines;
    for (std::uint64_t row = 0; row < side; ++row) {
        for (std::uint64_t column = 0; column < side; ++column) {
            morvane_kit::grid::CellData data;
            auto& roles = data.roles;
            const bool edge_row = row == 0 || row == side - 1;
            const bool edge_column = column == 0 || column == side - 1;
            if (edge_row || edge_column) {
                QString label;
                // Numbers count down from the top: on nine lines row 1 is labelled 9 and row 9 is
                // labelled 1. The four corners meet neither case and stay empty.
                if (edge_row && !edge_column) label = board_.letters[column - 1];
                else if (edge_column && !edge_row) label = QString::number(n - (row - 1));
                roles["isPoint"] = false;
                roles["label"] = label;
                roles["spoken"] = label;
                cells.push_back(std::move(data));
                continue;
            }
            const PointLook& p = board_.points[(row - 1) * n + (column - 1)];
            data.fade = p.opacity;
            data.glow = p.glow;
            data.tooltip = p.tooltip;
            roles["isPoint"] = true;
            roles["label"] = QString();
            roles["lineLeft"] = p.left;
            roles["lineRight"] = p.right;
            roles["lineUp"] = p.up;
            roles["lineDown"] = p.down;
            roles["star"] = p.star;
            roles["hasTerritory"] = p.territory.has_value();
            // A colour is filled in even where there is no territory, and likewise for a missing
            // stone below; hasTerritory and hasStone tell whether it means anything.
            roles["territory"] = p.territory.value_or(false) ? black_from : white_from;
            const bool black = p.stone == U'b';
            roles["hasStone"] = p.stone.has_value();
            roles["stoneFrom"] = morvane_kit::color(black ? look_.black_from : look_.white_from);
            roles["stoneTo"] = morvane_kit::color(black ? look_.black_to : look_.white_to);
            roles["newest"] = p.newest;
            roles["pending"] = p.pending;
            roles["pendingColor"] = morvane_kit::color(p.pending_black ? look_.black_from : look_.white_from, 0.55);
            roles["ko"] = p.ko;
            roles["playable"] = p.playable;
            roles["spoken"] = p.tooltip ? p.name + QStringLiteral(", ") + p.tooltip->text : p.name;
            roles["px"] = static_cast<int>(p.at.x);
            roles["py"] = static_cast<int>(p.at.y);
            cells.push_back(std::move(data));
        }
    }
    cells_.show(std::move(cells));
}

// These colours are the ones read at the last render(), so a changed design shows here only after
// another frame.
QColor GoTable::board_from() const { return morvane_kit::color(look_.board_from); }
QColor GoTable::board_to() const { return morvane_kit::color(look_.board_to); }
QColor GoTable::line() const { return morvane_kit::color(look_.line); }

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<GoTable>(context));
}

}  // namespace gogame::view
