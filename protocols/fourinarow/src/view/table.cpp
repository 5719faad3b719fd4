/*
 * Turns server positions into a drawn board, and presses on that board into moves. show() stores
 * the position, its legal moves and the parsed view; render() later combines them with the clock,
 * the settings and the hovered cell, and fills the cell and target models. press() searches the
 * targets of the last drawn board and passes the move on to send(), which empties the legal moves
 * so that nothing more goes out until show() brings new ones. A replayed step takes the live
 * view's place on screen, and while it is there presses and the resign action are off.
 */
#include "protocols/fourinarow/src/view/table.h"

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/fourinarow/src/settings/settings.h"

namespace fourinarow::view {

namespace {

// An optional colour becomes two roles, a flag and a colour that falls back to 0. A reader must
// test the flag first: without a dot, "hasDot" is false but "dot" still holds colour 0 at 0.8. The
// role names have to match the list that cells_ is built with.
morvane_kit::grid::CellData data_of(const CellLook& cell) {
    morvane_kit::grid::CellData data;
    data.fill = morvane_kit::color(cell.fill);
    data.mark = cell.mark;
    data.fade = cell.opacity;
    data.glow = cell.glow;
    data.tooltip = cell.tooltip;
    auto& roles = data.roles;
    roles["disc"] = cell.disc.has_value();
    roles["edge"] = morvane_kit::color(cell.edge, cell.edge_opacity);
    roles["ring"] = cell.ring;
    roles["hasDot"] = cell.dot.has_value();
    roles["dot"] = morvane_kit::color(cell.dot.value_or(0), 0.8);
    roles["hasPreview"] = cell.preview.has_value();
    roles["preview"] = morvane_kit::color(cell.preview.value_or(0), 0.55);
    roles["group"] = QString::fromStdString(cell.group);
    roles["spoken"] = cell.spoken;
    return data;
}

QVariantMap row_of(const Target& target) {
    QVariantMap row;
    row["column"] = static_cast<int>(target.at.column);
    row["row"] = static_cast<int>(target.at.row);
    row["whole"] = target.column;
    row["group"] = QString::fromStdString(target.group);
    return row;
}

}  // namespace

// The context and the clock are held by reference, so both must outlive the table.
InARowTable::InARowTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), glide_(clock.now()), now_(clock.now()) {
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// The pointer leads into a member, so fetch it again after a new position or a change of replay.
// It is null until a position has been readable.
const View* InARowTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

bool InARowTable::is_legal(const Move& move) const {
    // Fields compare exactly; a resignation has none, so any legal one matches.
    return std::find(legal_.begin(), legal_.end(), move) != legal_.end();
}

// notify() comes first so that the failing returns are covered too. A state that cannot be read
// still replaces the legal moves and the position, while view_ keeps the last readable board.
protocol::Shown InARowTable::show(protocol::Position position) {
    notify();
    auto read = read_view(position.state);
    if (read && (read->columns > MOST_CELLS_ACROSS || read->rows > MOST_CELLS_ACROSS)) {
        // Not something the server would send; the position on screen stays whole.
        return std::unexpected(text("in_a_row.too_large", {{"columns", std::to_string(read->columns)},
                                                           {"rows", std::to_string(read->rows)}}));
    }
    legal_ = legal_moves(position.moves);
    // The lit move was checked against the previous legal moves, so it cannot outlive them.
    lit_.reset();
    if (read) {
        // "x" names the x side's player by identifier; without a match, whose turn it
        // is and whose side moves next tell the same.
        const auto& ids = position.ids;
        const auto named = read->x.empty() ? ids.end() : std::find(ids.begin(), ids.end(), read->x);
        if (named != ids.end()) {
            x_seat_ = static_cast<protocol::Seat>(named - ids.begin());
        } else if (position.turn) {
            // With turn 1, next "x" puts x in seat 1, and next "o" puts it in seat 0. If there is
            // no turn either, the seat found earlier stays.
            if (read->next == "x") x_seat_ = *position.turn;
            else x_seat_ = *position.turn == 0 ? 1 : 0;
        }
    }
    // The position is moved away here, so its moves, ids and turn have to be read above.
    position_ = std::move(position);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    glide_.follow(placed(*view_), morvane_kit::settings::moving(context_) && !replayed_, clock_.now());
    return {};
}

// The legal moves go before the move is emitted, so a second send() reached from the emission is
// refused. The argument must not be an element of legal_ or the content of lit_, since both are
// emptied before it is written.
void InARowTable::send(const Move& move) {
    if (legal_.empty() || !is_legal(move)) return;
    legal_.clear();
    lit_.reset();
    hovered_.reset();
    emit_played(write_move(move), false);
    notify();
}

// Null, an unreadable choice and an illegal one all leave nothing lit.
void InARowTable::light(const protocol::Choice* choice) {
    lit_.reset();
    if (choice) {
        auto move = read_move(choice->value);
        if (move && is_legal(*move)) lit_ = *move;
    }
    notify();
}

QString InARowTable::to_play(const View& view) const {
    return text(look_.key(view.next == "x" ? U'x' : U'o', "_to_play"));
}

// The view's own result is tried before the position's over flag, because it can name the winner
// where the flag gives just the general line.
QString InARowTable::headline() const {
    if (replayed_) return ended(replayed_->view, look_).value_or(to_play(replayed_->view));
    if (!view_) return text("in_a_row.title");
    if (auto line = ended(*view_, look_)) return *line;
    if (!position_) return to_play(*view_);
    if (position_->over) return text("in_a_row.over");
    if (position_->your_turn) return text(view_->drops() ? "in_a_row.your_turn" : "in_a_row.your_turn_place");
    return to_play(*view_);
}

// Resigning is offered only while it is among the legal moves, so the action goes away once send()
// has emptied them.
std::vector<protocol::Action> InARowTable::actions() const {
    if (replayed_ || !is_legal(Resign{})) return {};
    return {protocol::Action{text("in_a_row.resign"), "resign", protocol::Weight::Quiet}};
}

void InARowTable::act(std::string_view name) {
    if (name == "resign") send(Resign{});
    notify();
}

std::vector<protocol::Tag> InARowTable::tags() const {
    const View* view = shown_view();
    if (!view) return {};
    return {protocol::Tag{text(view->drops() ? "in_a_row.four" : "in_a_row.three"), protocol::Tone::Plain}};
}

std::optional<QString> InARowTable::player_detail(protocol::Seat seat) const {
    if (!shown_view() || !x_seat_) return std::nullopt;
    return text(look_.key(seat == *x_seat_ ? U'x' : U'o'));
}

std::optional<morvane_kit::MarkLook> InARowTable::player_mark(protocol::Seat seat) const {
    if (!shown_view() || !x_seat_) return std::nullopt;
    const bool x = seat == *x_seat_;
    morvane_kit::MarkLook mark;
    mark.kind = morvane_kit::MarkLook::Kind::Side;
    mark.size = 18;
    mark.radius = 9999;
    mark.fill = morvane_kit::color(x ? look_.x_fill : look_.o_fill);
    mark.border = morvane_kit::color(x ? look_.x_rim : look_.o_rim);
    mark.border_width = 1;
    return mark;
}

void InARowTable::fit(float width, float height) { space_ = {width, height}; }

std::optional<float> InARowTable::wide() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    // The qualifier is needed because the member cell_size() hides the free function. Seven
    // columns of 96 give 672 + 22 = 694.
    return view::cell_size(view->columns, view->rows, space_) * static_cast<float>(view->columns) + 22;
}

void InARowTable::recent(const std::vector<protocol::Past>& pasts) {
    // The cell comes from the state after the step, since a drop names a column and not the row it
    // landed in. A resignation is skipped: it places no disc, so the newest one belongs to an
    // earlier move.
    since_ = morvane_kit::since::Since<Cell>::from(pasts, [](const protocol::Past& past) -> std::optional<Cell> {
        auto move = read_move(past.moved);
        if (!move || std::holds_alternative<Resign>(*move)) return std::nullopt;
        auto view = read_view(past.state);
        if (!view) return std::nullopt;
        return view->last;
    });
    notify();
}

// Asks the clock rather than now_, which is only as fresh as the last frame.
bool InARowTable::settled() const { return glide_.left(clock_.now()) == morvane_kit::Duration::zero(); }

std::optional<QString> InARowTable::table_covered() const {
    const auto board = morvane_kit::settings::chosen(settings::BOARD, context_);
    if (board != "classic" && board != "wood") return std::nullopt;
    return text(morvane_kit::settings::chosen_label(settings::BOARD, context_));
}

void InARowTable::render() {
    now_ = clock_.now();
    look_ = settings::look(context_);
    highlight_ = settings::highlight(context_);
    const bool was = animating_;
    animating_ = glide_.left(now_) != morvane_kit::Duration::zero();
    const View* view = shown_view();
    if (!view) {
        // The empty board still passes through the models below, which clears the cells of an
        // earlier one.
        board_ = {};
    } else {
        board_ = draw(Frame{*view, replayed_.has_value(), legal_, lit_, since_, glide_, now_, look_, highlight_,
                            space_, hovered_});
    }
    // The cells come row by row from the top, as the grid lists them.
    cells_.set_grid(static_cast<std::size_t>(board_.columns), static_cast<std::size_t>(board_.rows));
    cells_.set_look({morvane_kit::ui::Hsla{}, board_.cell, board_.cell, 0});
    std::vector<morvane_kit::grid::CellData> cells;
    cells.reserve(board_.cells.size());
    for (const auto& cell : board_.cells) cells.push_back(data_of(cell));
    cells_.show(std::move(cells));
    std::vector<morvane_kit::ui::KeyedListModel::Item> targets;
    targets.reserve(board_.targets.size());
    for (const auto& target : board_.targets) targets.push_back({QString::fromStdString(target.group), row_of(target)});
    targets_.set(std::move(targets));
    // The view stops asking for frames once the fades are over.
    if (was != animating_) emit changed();
}

// Negative values are refused before the cast, which would wrap -1 to a huge unsigned number.
void InARowTable::press(int column, int row) {
    if (replayed_ || column < 0 || row < 0) return;
    const Cell at{static_cast<std::uint64_t>(column), static_cast<std::uint64_t>(row)};
    for (const auto& target : board_.targets) {
        // In a drop game the column alone decides: a press on 4,0 finds the target whose landing
        // hole is 4,4. Otherwise the exact cell must match.
        if (target.column ? target.at.column == at.column : target.at == at) {
            send(target.move);
            return;
        }
    }
}

void InARowTable::hover(int column, int row) {
    if (column < 0 || row < 0) return;
    const Cell at{static_cast<std::uint64_t>(column), static_cast<std::uint64_t>(row)};
    if (hovered_ == at) return;
    hovered_ = at;
    notify();
}

void InARowTable::unhover() {
    if (!hovered_) return;
    hovered_.reset();
    notify();
}

QColor InARowTable::frame_light() const { return morvane_kit::color(look_.frame_light); }
QColor InARowTable::frame_dark() const { return morvane_kit::color(look_.frame_dark); }
QColor InARowTable::frame_edge() const { return morvane_kit::color(look_.frame_edge); }
QColor InARowTable::grid() const { return morvane_kit::color(look_.grid); }

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<InARowTable>(context));
}

}  // namespace fourinarow::view
