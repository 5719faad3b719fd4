/*
 * Turns the server's positions into a drawn board, and clicks or choices back into moves. show()
 * decodes a position and fills moves_; render(), run through settle() before changed() goes out,
 * draws the view that shown_view() picks and hands the squares to the list model. press(),
 * play_choice() and act() all go through send(), which empties moves_, so that list is both the
 * legal moves and the leave to play one. A replayed step lies over the live view without replacing
 * it: show() goes on updating the position beneath.
 */
#include "protocols/reversi/src/view/table.h"

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/reversi/src/settings/settings.h"
#include "protocols/reversi/src/view/wording.h"

namespace reversi::view {

namespace {

QVariantList shadow_list(const std::vector<morvane_kit::Shadow>& shadows) {
    QVariantList list;
    for (const auto& shadow : shadows) list.push_back(QVariant::fromValue(shadow));
    return list;
}

// The values one square hands to the board view, under the names the view reads them by.
QVariantMap row_of(const SquareLook& square) {
    QVariantMap row;
    row["row"] = static_cast<int>(square.at.row);
    row["column"] = static_cast<int>(square.at.column);
    row["name"] = QString("square-%1").arg(square.number);
    row["disc"] = square.disc.has_value();
    // An empty square fills the disc's entries from a default look, so the rows have the same keys
    // with or without a disc; "disc" tells whether they count.
    const DiscLook look = square.disc.value_or(DiscLook{});
    row["discSize"] = look.size;
    row["discFrom"] = morvane_kit::color(look.from);
    row["discTo"] = morvane_kit::color(look.to);
    row["discBorder"] = morvane_kit::color(look.border);
    row["discBorderWidth"] = look.border_width;
    row["opacity"] = look.opacity;
    row["shadows"] = shadow_list(look.shadows);
    row["glow"] = square.glow;
    row["lit"] = static_cast<int>(square.lit);
    row["marked"] = square.mark.has_value();
    row["layable"] = square.layable;
    row["spoken"] = square.spoken;
    // An invalid QVariant stands for no tooltip.
    row["tooltip"] = square.tooltip ? QVariant::fromValue(*square.tooltip) : QVariant();
    return row;
}

}  // namespace

QString name(const std::vector<std::string>& names, protocol::Seat seat) {
    if (seat < names.size()) return QString::fromStdString(names[seat]);
    return text("reversi.unknown_player");
}

std::optional<QString> too_large(const View& view) {
    // Short and ragged boards pass; too many rows, or a width beyond SIDE, is enough to refuse.
    if (view.board.size() <= SIDE && view.widest() <= SIDE) return std::nullopt;
    return text("reversi.too_large",
                {{"rows", std::to_string(view.board.size())}, {"columns", std::to_string(view.widest())}});
}

ReversiTable::ReversiTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), appear_(clock.now()), now_(clock.now()) {
    // Settings and appearance reach the board at the next drawing.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into replayed_ or view_, so use it before the next show() or replay() changes
// them.
const View* ReversiTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

bool ReversiTable::interactive() const { return !replayed_ && position_ && position_->me; }

std::vector<Move> ReversiTable::moves() const {
    std::vector<Move> out;
    out.reserve(moves_.size());
    for (const auto& legal : moves_) out.push_back(legal.move);
    return out;
}

// The result points into moves_ and is void once show() or send() clears the list, which is why
// light() copies the move out of it.
const Legal* ReversiTable::find(const Move& move) const {
    // Fields compare exactly; a resignation has none, so any legal one matches.
    const auto found = std::find_if(moves_.begin(), moves_.end(), [&](const Legal& l) { return l.move == move; });
    return found == moves_.end() ? nullptr : &*found;
}

// The order decides what a bad position leaves behind. Too large a board returns before anything
// is changed. A state that can't be read still brings in its names, seat and moves, while view_
// keeps the last board that could be read, and the error goes back to the caller.
protocol::Shown ReversiTable::show(protocol::Position position) {
    notify();
    auto read = decode_view(position.state);
    if (read) {
        // Not something the server sends; the position on screen stays whole.
        if (auto refused = too_large(*read)) return std::unexpected(*refused);
    }
    // Read from position.moves before position is moved away below. An entry that decode_move
    // can't read is dropped, so it can be neither offered nor sent.
    moves_.clear();
    for (const auto& value : position.moves)
        if (auto move = decode_move(value)) moves_.push_back({*move, value});
    // The lit move was one of the old position's list.
    lit_.reset();
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    // The discs are taken from the new view, so this comes after view_ is set. Fades are asked for
    // only with motion on and no replay covering the live board.
    appear_.follow(placed(*view_), morvane_kit::settings::moving(context_) && !replayed_, clock_.now());
    return {};
}

// The move must not refer into moves_ or lit_, as both are emptied before encode reads it; the
// callers here pass objects of their own. Emptying comes before emit_played so that a listener
// that plays again at once finds nothing legal.
void ReversiTable::send(const Move& move) {
    if (moves_.empty() || !find(move)) return;
    moves_.clear();
    lit_.reset();
    emit_played(encode(move), false);
    notify();
}

// Null puts the light out, and so does a choice that is unreadable or not legal now. After a move
// has left, moves_ is empty and nothing lights until the next position.
void ReversiTable::light(const protocol::Choice* choice) {
    lit_.reset();
    if (choice && !moves_.empty()) {
        if (auto move = decode_move(choice->value))
            if (const Legal* legal = find(*move)) lit_ = legal->move;
    }
    notify();
}

// An entry that can't be read is ignored; whether the move is legal is left to send().
void ReversiTable::play_choice(const protocol::Choice& choice) {
    if (auto move = decode_move(choice.value)) send(*move);
}

// The button follows the list: it is there only while a resignation is among the legal moves, so
// it goes once a move is sent.
std::vector<protocol::Action> ReversiTable::actions() const {
    if (replayed_ || !find(Move::resign())) return {};
    return {protocol::Action{text("reversi.resign"), "resign", protocol::Weight::Quiet}};
}

void ReversiTable::act(std::string_view name) {
    if (name == "resign") send(Move::resign());
    notify();
}

// Only keeps the size: wide() uses it at once, the squares at the next render().
void ReversiTable::fit(float width, float height) { size_ = {width, height}; }

std::optional<float> ReversiTable::wide() const {
    if (!shown_view()) return std::nullopt;
    return table_side(view::cell_size(size_));
}

// Collects the squares each past step changed, the laid disc first, then those it turned. They
// come from last in the step's own state, not from the move: Bob's disc on (3, 5) that turned (3,
// 4) gives (3, 5), (3, 4). A resignation, an unreadable step or one marked skipped gives none.
void ReversiTable::recent(const std::vector<protocol::Past>& pasts) {
    since_ = morvane_kit::since::Since<Cell>::from(pasts, [](const protocol::Past& past) {
        std::vector<Cell> cells;
        auto move = decode_move(past.moved);
        if (!move || !move->as_place()) return cells;
        auto view = decode_view(past.state);
        if (!view || !view->last || view->last->skipped) return cells;
        cells.push_back(view->last->cell);
        cells.insert(cells.end(), view->last->flipped.begin(), view->last->flipped.end());
        return cells;
    });
    notify();
}

bool ReversiTable::settled() const { return appear_.settled(clock_.now()); }

void ReversiTable::render() {
    now_ = clock_.now();
    palette_ = settings::palette(context_);
    highlight_ = settings::highlight(context_);
    // Motion switched off ends the fades that run.
    if (!morvane_kit::settings::moving(context_)) appear_.clear();
    // Uses the same instant as the drawing below, and follows the clear above, so animating_
    // agrees with what is drawn.
    animating_ = appear_.left(now_) != morvane_kit::Duration::zero();
    const View* view = shown_view();
    if (!view) {
        // An empty board also empties the list model below.
        board_ = {};
    } else {
        const auto moves = this->moves();
        board_ = draw(Frame{*view, interactive(), replayed_.has_value(), moves, lit_, since_, appear_, now_, palette_,
                            highlight_, size_});
    }
    std::vector<morvane_kit::ui::KeyedListModel::Item> squares;
    squares.reserve(board_.squares.size());
    // The key depends on the square's number alone, so a square keeps it from one drawing to the
    // next.
    for (const auto& square : board_.squares)
        squares.push_back({QString("square-%1").arg(square.number), row_of(square)});
    squares_.set(std::move(squares));
}

void ReversiTable::press(int row, int column) {
    // Must come before the casts, which would turn -1 into a huge unsigned number.
    if (row < 0 || column < 0) return;
    const auto* square = board_.at(static_cast<std::uint64_t>(row), static_cast<std::uint64_t>(column));
    // Only what the board offers; send checks again against the latest position.
    if (!square || !square->layable) return;
    send(Move::place(square->at.row, square->at.column));
}

// These colours come from the palette the last render() read, not straight from the settings.
QColor ReversiTable::board_from() const { return morvane_kit::color(palette_.board_from); }
QColor ReversiTable::board_to() const { return morvane_kit::color(palette_.board_to); }
QColor ReversiTable::frame_from() const { return morvane_kit::color(palette_.frame_from); }
QColor ReversiTable::frame_to() const { return morvane_kit::color(palette_.frame_to); }
QColor ReversiTable::lines() const { return morvane_kit::color(palette_.lines); }
QColor ReversiTable::edge() const { return morvane_kit::color(palette_.edge); }

// The clock is left at its default, the steady one; the handle takes over the table.
std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<ReversiTable>(context));
}

}  // namespace reversi::view
