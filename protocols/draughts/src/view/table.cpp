/*
 * Keeps the state of one draughts table and turns it into the models the window shows. Positions
 * come in through show() and past ones through replay(); clicks, drops, listed moves and actions
 * all end in send(), which passes on legal moves only. What is drawn is not kept up to date piece
 * by piece: changes call notify(), and render() then refreshes the time, theme and settings, has
 * draw() work out the whole board and hands it to the grid and the list of pieces in publish().
 */
#include "protocols/draughts/src/view/table.h"

#include <algorithm>
#include <charconv>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/draughts/src/settings/settings.h"
#include "protocols/draughts/src/view/wording.h"

namespace draughts::view {

DraughtsTable::DraughtsTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), glide_(clock.now()), now_(clock.now()) {
    namespace drag = morvane_kit::drag;
    // A carry starts by making its square the path, so the landing test below, which asks
    // landings() afresh, already answers for the carried piece. A carry that ends off the board
    // only ends the drag and keeps the piece chosen.
    carrier_ = drag::carry_held<Cell>(this, [](DraughtsTable& t, const Cell& cell, QPointF) { t.drag_start(cell); })
                   ->on_dropped_nowhere([](DraughtsTable& t, const Cell&) { t.let_go(); });
    landing_ = drag::landing<Cell, Cell>(
        this,
        [this](const Cell&, const Cell& to) {
            const auto next = landings();
            return std::find(next.begin(), next.end(), to) != next.end();
        },
        [](DraughtsTable& t, const Cell& from, const Cell& to) { t.dropped(from, to); });
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The replayed board hides the live one. The pointer leads into replayed_ or view_ and is stale
// once either is replaced, so show() and replay() copy the view before they change anything.
const View* DraughtsTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

// Seat 1, the light side, sees the board turned; seat 0 and onlookers without a seat do not.
// Without a view the size is 0, which Orientation::cell() allows for.
Orientation DraughtsTable::orientation() const {
    const View* view = shown_view();
    return {view ? view->size() : 0, position_ && position_->me == protocol::Seat{1}};
}

// Compares whole moves, so the start of a longer capture is not legal by itself.
bool DraughtsTable::is_legal(const Move& move) const {
    return std::find(moves_.begin(), moves_.end(), move) != moves_.end();
}

// draw() makes a look for every square, rows times rows of them, so the size is limited before a
// view is accepted.
std::optional<QString> too_large(const View& view) {
    if (view.size() <= MOST_ROWS) return std::nullopt;
    return text("draughts.too_large", {{"rows", std::to_string(view.size())}});
}

protocol::Shown DraughtsTable::show(protocol::Position position) {
    auto read = read_view(position.state);
    // Not something the server would send; the table stays as it was.
    if (read)
        if (auto refused = too_large(*read)) return std::unexpected(*refused);
    notify();
    std::optional<View> before;
    if (const View* shown = shown_view()) before = *shown;
    auto listed = legal_moves(position.moves);
    // The chosen squares survive when the same moves are listed again. With other moves path_
    // might no longer begin a legal one, so it is dropped.
    if (listed != moves_) path_.clear();
    lit_.reset();
    moves_ = std::move(listed);
    position_ = std::move(position);
    // A state that cannot be read still brings its position and moves, while view_ keeps the last
    // board that could be.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    animate(before, morvane_kit::settings::moving(context_), clock_.now());
    return {};
}

// All moves pass through here. Clearing moves_ makes every further move illegal until show()
// brings a new list, so a quick second click cannot send twice. The board itself does not change
// yet; that waits for the next position.
void DraughtsTable::send(const Move& move) {
    if (!is_legal(move)) return;
    moves_.clear();
    path_.clear();
    lit_.reset();
    // True only while dropped() is running; the next animate() uses it up.
    dropped_move_ = dropping_;
    emit_played(write_move(move), false);
    notify();
}

// A null choice ends the pointing out. Moves that are not steps, or are no longer legal, leave
// lit_ empty, and the board goes back to the player's own path.
void DraughtsTable::light(const protocol::Choice* choice) {
    lit_.reset();
    if (choice) {
        auto move = read_move(choice->value);
        if (move && is_legal(*move))
            if (const auto* step = std::get_if<Step>(&*move)) lit_ = step->path;
    }
    notify();
}

void DraughtsTable::play_choice(const protocol::Choice& choice) {
    if (auto move = read_move(choice.value)) send(*move);
}

// The names given here come back through act(), so the two must agree. An action is offered only
// while its move is in the list, so all of them vanish once a move is sent.
std::vector<protocol::Action> DraughtsTable::actions() const {
    std::vector<protocol::Action> out;
    if (replayed_) return out;
    if (is_legal(AcceptDraw{}))
        out.push_back({text("draughts.accept_draw"), "accept_draw", protocol::Weight::Main});
    if (is_legal(OfferDraw{})) out.push_back({text("draughts.offer_draw"), "offer_draw", protocol::Weight::Normal});
    if (is_legal(Resign{})) out.push_back({text("draughts.resign"), "resign", protocol::Weight::Quiet});
    return out;
}

// send() checks the move again, so an action pressed too late does nothing.
void DraughtsTable::act(std::string_view name) {
    if (name == "offer_draw") send(OfferDraw{});
    else if (name == "accept_draw") send(AcceptDraw{});
    else if (name == "resign") send(Resign{});
    notify();
}

std::vector<protocol::Tag> DraughtsTable::tags() const {
    std::vector<protocol::Tag> out;
    const View* view = shown_view();
    // A finished game shows no tags.
    if (!view || view->result) return out;
    if (!view->draw_offer.empty())
        out.push_back({text(view->draw_offer == "dark" ? "draughts.dark_offers" : "draughts.light_offers"),
                       protocol::Tone::News});
    // Shown from 20 on and halved, rounding down: 20 and 21 both read as 10, and 22 as 11.
    if (view->quiet >= 20) out.push_back({counted("draughts.quiet", view->quiet / 2), protocol::Tone::Plain});
    return out;
}

std::optional<QString> DraughtsTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    const auto count = view->counted(seat == 0);
    QString pieces = counted("draughts.men", count.men);
    // Kings are named only when there are some; the men are counted even at zero.
    if (count.kings > 0) pieces += ", " + counted("draughts.kings", count.kings);
    return text(seat == 0 ? "draughts.dark" : "draughts.light") + QStringLiteral(" \u00b7 ") + pieces;
}

std::optional<morvane_kit::MarkLook> DraughtsTable::player_mark(protocol::Seat seat) const {
    if (!shown_view()) return std::nullopt;
    return morvane_kit::seat::side(seat != 0, 18);
}

// Only notes the room; square_side() reads it in the next draw() and in wide().
void DraughtsTable::fit(float width, float height) { size_ = {width, height}; }

// Uses the same side as draw(), so the width fits the board exactly: 8 rows of 40 give 320 plus
// the frame.
std::optional<float> DraughtsTable::wide() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    return static_cast<float>(view->size()) * square_side(view->size(), size_) + FRAME;
}

void DraughtsTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = morvane_kit::since::Since<Cell>::from(pasts, [](const protocol::Past& past) { return moved(past); });
    notify();
}

// Plays a click from text: "chosen-2.3" clicks row 2, column 3. Parts that are not whole numbers,
// or are too large for 64 bits, are left out, and nothing happens unless exactly two numbers
// remain.
void DraughtsTable::stage(std::string_view text) {
    constexpr std::string_view prefix = "chosen-";
    if (!text.starts_with(prefix)) return;
    text.remove_prefix(prefix.size());
    std::vector<std::uint64_t> numbers;
    while (true) {
        const auto dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        // Digits with an optional leading "+", and nothing else.
        if (part.starts_with('+')) part.remove_prefix(1);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end has to be reached as well, since from_chars would take the 3 of "3a" and stop
        // there.
        if (!part.empty() && error == std::errc() && end == part.data() + part.size()) numbers.push_back(value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (numbers.size() == 2) clicked({numbers[0], numbers[1]});
}

void DraughtsTable::click(int row, int col) {
    // A negative number would turn into a huge unsigned one in the casts below.
    if (row < 0 || col < 0) return;
    clicked({static_cast<std::uint64_t>(row), static_cast<std::uint64_t>(col)});
}

void DraughtsTable::render() {
    const View* view = shown_view();
    if (!view) {
        // Clears the models once; after that the size is 0 and further calls do nothing.
        if (board_.size != 0) {
            board_ = {};
            publish();
        }
        return;
    }
    // One time for the whole drawing, so all pieces are placed at the same moment. These members
    // have to be set before draw(), which reads them.
    now_ = clock_.now();
    theme_ = morvane_kit::ui::table_row(context_);
    palette_ = settings::palette(context_);
    highlight_ = settings::highlight(context_);
    // Motion turned off stops what still glides.
    if (!morvane_kit::settings::moving(context_)) glide_.clear();
    const bool was = animating_;
    animating_ = glide_.running(now_);
    board_ = draw();
    publish();
    // The view stops asking for frames once the glide is over.
    if (was != animating_) emit changed();
}

// Copies board_ into the two models. It also runs with an empty board, which makes a grid of 0 by
// 0 and clears the pieces.
void DraughtsTable::publish() {
    const auto n = static_cast<std::size_t>(board_.size);
    cells_.set_grid(n, n);
    cells_.set_look({morvane_kit::ui::Hsla{}, board_.side, board_.side, 0});
    std::vector<morvane_kit::grid::CellData> cells;
    cells.reserve(board_.squares.size());
    for (const auto& square : board_.squares) {
        morvane_kit::grid::CellData data;
        data.fill = morvane_kit::color(square.from);
        data.mark = square.lit;
        data.glow = square.glow;
        data.tooltip = square.tooltip;
        auto& roles = data.roles;
        roles["dark"] = square.dark;
        roles["from"] = morvane_kit::color(square.from);
        roles["to"] = morvane_kit::color(square.to);
        roles["tint"] = square.tint;
        roles["ring"] = square.ring;
        roles["taken"] = square.taken;
        roles["dot"] = square.dot;
        roles["occupied"] = square.occupied;
        roles["landing"] = square.landing;
        roles["draggable"] = square.draggable;
        roles["pointing"] = square.pointing;
        roles["cell"] = QVariant::fromValue(square.cell);
        roles["squareNumber"] = static_cast<int>(square.number);
        roles["label"] = square.name;
        // There is a view whenever there are squares, as draw() adds none without one, so the
        // pointer is not null in this loop.
        const auto piece = shown_view()->piece(square.cell);
        roles["darkPiece"] = piece && piece->dark;
        roles["king"] = piece && piece->king;
        cells.push_back(std::move(data));
    }
    cells_.show(std::move(cells));
    std::vector<morvane_kit::ui::KeyedListModel::Item> items;
    items.reserve(board_.pieces.size());
    for (const auto& piece : board_.pieces) {
        QVariantMap row;
        row["x"] = piece.x;
        row["y"] = piece.y;
        row["dark"] = piece.piece.dark;
        row["king"] = piece.piece.king;
        row["opacity"] = piece.opacity;
        // The key follows a piece from its glide to its rest, so the list can keep the same item
        // for it.
        items.push_back({piece.key, std::move(row)});
    }
    pieces_.set(std::move(items));
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<DraughtsTable>(context));
}

}  // namespace draughts::view
