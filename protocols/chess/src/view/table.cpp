/*
 * Turns positions into a drawn chess board, and clicks, drops and named actions into moves. show()
 * parses a position into view_ and moves_; click(), dropped(), act() and play_choice() hand their
 * moves to send(), which lets one out if moves_ lists it and then empties that list. The gesture
 * state (lifted_, lit_, picking_, offering_) belongs to one position, so show() resets it.
 * render() combines that state with the settings and the clock into board_, then copies the result
 * into the cell and piece models. While replayed_ is set, its view is drawn in place of the live
 * one, and clicks and drops change nothing.
 */
#include "protocols/chess/src/view/table.h"

#include <algorithm>

#include "morvane-kit/base/context.h"
#include "morvane-kit/marks/seat.h"
#include "morvane-kit/settings/definitions.h"
#include "protocols/chess/src/settings/settings.h"
#include "protocols/chess/src/view/wording.h"

namespace chess::view {

namespace {

namespace glide = morvane_kit::glide;

// The role keys must stay the same as the names cells_ is constructed with in table.h.
morvane_kit::grid::CellData data_of(const SquareLook& square) {
    morvane_kit::grid::CellData data;
    data.fill = morvane_kit::color(square.from);
    data.mark = square.mark;
    data.glow = square.glow;
    data.tooltip = square.tooltip;
    auto& roles = data.roles;
    roles["square"] = QString::fromStdString(square.name);
    roles["gradient"] = square.from != square.to;
    roles["from"] = morvane_kit::color(square.from);
    roles["to"] = morvane_kit::color(square.to);
    roles["occupied"] = square.occupied;
    roles["pointer"] = square.pointer;
    // Indexed by the numeric value of the hint, so the order here must follow the enumerators; a
    // fifth enumerator without a string would read past the array.
    constexpr const char* hints[] = {"", "dot", "ring", "ghost"};
    roles["hint"] = QString::fromLatin1(hints[static_cast<int>(square.hint)]);
    roles["rank"] = square.rank;
    roles["file"] = square.file;
    roles["label"] = morvane_kit::color(square.label);
    roles["covered"] = square.covered;
    return data;
}

QVariantMap row_of(const PieceLook& piece) {
    QVariantMap row;
    row["square"] = QString::fromStdString(piece.square);
    row["glyph"] = QString::fromStdString(piece.glyph);
    row["white"] = piece.white;
    row["x"] = piece.x;
    row["y"] = piece.y;
    row["opacity"] = piece.opacity;
    row["draggable"] = piece.draggable;
    return row;
}

}  // namespace

// The context and the clock are kept by reference, so both must outlive the table.
ChessTable::ChessTable(morvane_kit::Context& context, const morvane_kit::Clock& clock, QObject* parent)
    : protocol::Table(parent), context_(context), clock_(clock), glide_(clock.now()), now_(clock.now()) {
    carrier_ = morvane_kit::drag::carry_held<CarriedSquare>(
        this, [](ChessTable& t, const CarriedSquare& from, QPointF) { t.lift(from.name.toStdString()); });
    // The first callback answers whether a carried piece may land on a square, by looking for its
    // origin in accepted(); the second carries out the drop.
    landing_ = morvane_kit::drag::landing<CarriedSquare, QString>(
        this,
        [this](const CarriedSquare& from, const QString& to) {
            const auto list = accepted(to.toStdString());
            return std::find(list.begin(), list.end(), from.name.toStdString()) != list.end();
        },
        [](ChessTable& t, const CarriedSquare& from, const QString& to) {
            t.dropped(from.name.toStdString(), to.toStdString());
        });
    // Settings and appearance reach the board at the next frame.
    connect(&context_, &morvane_kit::Context::invalidated, this, &ViewModel::notify);
}

// Points into replayed_ or view_, so the result must not be kept across a change to either. Null
// until a position has been read.
const View* ChessTable::shown_view() const {
    if (replayed_) return &replayed_->view;
    if (view_) return &*view_;
    return nullptr;
}

// Without a seat of one's own the board stays on white's side.
bool ChessTable::flipped() const {
    const View* shown = shown_view();
    return position_ && position_->me && shown && *position_->me != shown->white_seat;
}

// The pointer leads into moves_ and dies when that list is cleared or refilled.
const Legal* ChessTable::find(const Move& move) const {
    for (const auto& legal : moves_)
        if (legal.move == move) return &legal;
    return nullptr;
}

protocol::Shown ChessTable::show(protocol::Position position) {
    notify();
    std::optional<View> before;
    // Copied, because shown_view() points into view_, which is overwritten below before animate()
    // compares the two.
    if (const View* shown = shown_view()) before = *shown;
    auto read = read_view(position.state);
    moves_.clear();
    // A value that read_move() cannot parse is left out, so find() will not match it and send()
    // will not emit it.
    for (const auto& value : position.moves)
        if (auto move = read_move(value)) moves_.push_back({std::move(*move), value});
    position_ = std::move(position);
    lifted_.reset();
    lit_.reset();
    picking_.reset();
    offering_ = false;
    // On an unreadable state view_ keeps the last one that could be read, and no glide is started.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    view_ = std::move(*read);
    animate(before);
    return {};
}

void ChessTable::send(const Move& move) {
    if (!find(move)) return;
    // Emptying the list is what limits the table to one move per position: a second send() finds
    // nothing until show() refills it. A caller must not pass a reference into moves_, since it
    // would dangle from here on.
    moves_.clear();
    lifted_.reset();
    lit_.reset();
    picking_.reset();
    // Emitted after the resets, so a listener that answers at once with a new position does not
    // have its state wiped afterwards.
    emit_played(write_move(move), false);
    notify();
}

void ChessTable::light(const protocol::Choice* choice) {
    lit_.reset();
    if (choice) {
        auto move = read_move(choice->value);
        // Only a listed move lights squares; resigning and draw moves have none, and a null choice
        // just puts the light out.
        if (move && find(*move))
            if (const auto* play = std::get_if<Play>(&*move)) lit_ = Squares{play->from, play->to};
    }
    notify();
}

void ChessTable::play_choice(const protocol::Choice& choice) {
    if (auto move = read_move(choice.value)) send(*move);
}

std::vector<protocol::Action> ChessTable::actions() const {
    using protocol::Weight;
    if (replayed_) return {};
    // While the draw question is open, its two answers replace the usual buttons.
    if (offering_)
        return {{text("chess.offer_yes"), "offer_draw_yes", Weight::Main}, {text("chess.cancel"), "cancel", Weight::Quiet}};
    std::vector<protocol::Action> out;
    if (find(AcceptDraw{})) out.push_back({text("chess.accept_draw"), "accept_draw", Weight::Main});
    if (find(OfferDraw{})) out.push_back({text("chess.offer_draw"), "offer_draw", Weight::Quiet});
    if (find(Resign{})) out.push_back({text("chess.resign"), "resign", Weight::Quiet});
    return out;
}

void ChessTable::act(std::string_view name) {
    if (name == "resign") {
        send(Resign{});
    } else if (name == "accept_draw") {
        send(AcceptDraw{});
    } else if (name == "offer_draw") {
        // Only opens the question; the offer itself goes out with "offer_draw_yes".
        offering_ = true;
    } else if (name == "offer_draw_yes") {
        offering_ = false;
        send(OfferDraw{});
    } else if (name == "cancel") {
        picking_.reset();
        lifted_.reset();
        offering_ = false;
    } else if (picking_) {
        // Promotion names count only while the picker is open. The chosen letter completes the two
        // stored squares into a full move, which send() still checks against the list.
        for (const auto& [action, letter] : PROMOTION_CHOICES) {
            if (action != name) continue;
            const Squares squares = *picking_;
            send(Play{squares.first, squares.second, std::string(letter)});
            break;
        }
    }
    notify();
}

bool ChessTable::key(const protocol::KeyStroke& stroke) {
    // Returns false when there is neither a picker nor a lifted piece to let go of.
    if (stroke.key != "escape" || (!picking_ && !lifted_)) return false;
    picking_.reset();
    lifted_.reset();
    notify();
    return true;
}

void ChessTable::stage(std::string_view text) {
    if (text == "offer_draw") {
        offering_ = true;
        notify();
        return;
    }
    // Five characters of prefix and two squares of two make nine: "move-e2e4" becomes a click on
    // e2 and one on e4.
    if (text.size() != 9 || !text.starts_with("move-")) return;
    const std::string_view squares = text.substr(5);
    // Bytes from 128 up belong to multi-byte UTF-8 characters, which the two-byte cuts below could
    // split.
    if (std::any_of(squares.begin(), squares.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; }))
        return;
    click(std::string(squares.substr(0, 2)));
    click(std::string(squares.substr(2, 2)));
}

std::optional<QString> ChessTable::player_detail(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    const bool white = seat == view->white_seat;
    QString detail = text(white ? "chess.white" : "chess.black");
    // A player's detail lists the pieces taken from the other side, so the white seat asks for the
    // black ones.
    const std::string pieces = taken(view->captured, white);
    if (!pieces.empty()) detail += QStringLiteral(" \u00B7 ") + QString::fromStdString(pieces);
    return detail;
}

std::optional<morvane_kit::MarkLook> ChessTable::player_mark(protocol::Seat seat) const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    return morvane_kit::seat::side(seat == view->white_seat, 18);
}

void ChessTable::fit(float width, float height) { space_ = {width, height}; }

// The same sum as board_side(): with squares of 81 it gives 8 * 81 + 34 = 682.
std::optional<float> ChessTable::wide() const { return 8 * square_side(space_) + 34; }

void ChessTable::recent(const std::vector<protocol::Past>& pasts) {
    recent_ = morvane_kit::since::Since<std::string>::from(pasts, moved);
    notify();
}

std::vector<Castling> ChessTable::castlings() const {
    if (!view_) return {};
    return view::castlings(moves_, *view_);
}

std::string ChessTable::aimed(const std::string& from, const std::string& to) const {
    if (replayed_ || !view_) return to;
    // Dropping the king on its rook means castling: from e1, aiming at h1 becomes g1 when that
    // castling is available. Other aims pass through unchanged.
    for (const auto& castle : castlings())
        if (castle.king_square == from && castle.rook_square == to) return castle.king_target;
    return to;
}

Wanted ChessTable::wanted(const std::string& from, const std::string& to) const {
    Wanted out;
    for (const auto& legal : moves_) {
        const auto* play = std::get_if<Play>(&legal.move);
        if (!play || play->from != from || play->to != to) continue;
        // The move is copied out of moves_, so it survives the clearing in send(). A promotion
        // listed once per piece gives a count of 4 and no move, which tells the caller to open the
        // picker.
        if (++out.count == 1) out.move = legal.move;
    }
    if (out.count != 1) out.move.reset();
    return out;
}

std::vector<std::string> ChessTable::accepted(const std::string& square) const {
    if (!highlight_) return {};
    std::vector<std::string> out = sources(moves_, square);
    // Mirrors aimed(): a rook's square also accepts the king that can castle with it.
    if (!replayed_ && view_)
        for (const auto& castle : castlings())
            if (castle.rook_square == square) out.push_back(castle.king_square);
    return out;
}

void ChessTable::lift(const std::string& square) {
    if (replayed_ || targets(moves_, square).empty()) return;
    picking_.reset();
    lifted_ = square;
}

// A small state machine. With the picker open, a click closes it and puts the piece down. With
// nothing lifted, it lifts a piece that has a move. Otherwise it plays the single match, opens the
// picker for several, switches to another movable piece, or puts the piece down. So e2 then e4
// plays, e2 then d2 switches, and e2 twice lets go.
void ChessTable::click(const std::string& square) {
    if (replayed_) {
    } else if (picking_) {
        picking_.reset();
        lifted_.reset();
    } else if (!lifted_) {
        if (!targets(moves_, square).empty()) lifted_ = square;
    } else {
        const std::string from = *lifted_;
        const std::string to = aimed(from, square);
        const Wanted found = wanted(from, to);
        if (found.count == 1) {
            lifted_.reset();
            send(*found.move);
        } else if (found.count > 1) {
            picking_ = Squares{from, to};
        } else if (to != from && !targets(moves_, to).empty()) {
            lifted_ = to;
        } else {
            lifted_.reset();
        }
    }
    notify();
}

void ChessTable::dropped(const std::string& from, const std::string& to) {
    if (!replayed_) {
        const std::string target = aimed(from, to);
        const Wanted found = wanted(from, target);
        if (found.count == 1) {
            // The player has already carried the piece to its square, so the next animate() must
            // not glide it there again. Set before send(), in case the answer arrives during the
            // call.
            skip_glide_ = true;
            send(*found.move);
        } else if (found.count > 1) {
            // The picker needs the same state a click would have left, so the origin counts as
            // lifted here too.
            lifted_ = from;
            picking_ = Squares{from, target};
        } else {
            lifted_.reset();
            picking_.reset();
        }
    }
    notify();
}

void ChessTable::animate(const std::optional<View>& before) {
    const View* shown = shown_view();
    const bool moving = morvane_kit::settings::moving(context_);
    if (!shown || !before || !moving || skip_glide_) {
        glide_.clear();
    } else {
        const bool turned = flipped();
        // Both views are placed from the present side of the board, so a change of side is not
        // mistaken for movement of the pieces.
        glide_.follow(glide::matched(placed(*before, turned), placed(*shown, turned)), clock_.now());
    }
    // Cleared on either path, so a drop suppresses one glide and no more.
    skip_glide_ = false;
}

// The settings and the clock are read first because draw() depends on them; accepted() later
// relies on the highlight_ stored here.
void ChessTable::render() {
    now_ = clock_.now();
    highlight_ = settings::highlight(context_);
    colours_ = &settings::colours(context_);
    const bool was = animating_;
    animating_ = glide_.running(now_);
    const View* view = shown_view();
    if (!view) {
        board_ = {};
    } else {
        board_ = draw(Frame{*view, view_ ? &*view_ : nullptr, replayed_.has_value(), flipped(), moves_, lifted_, lit_,
                            picking_, recent_, glide_, now_, *colours_, highlight_, square_side(space_)});
    }
    // Without a view the grid gets zero rows, matching the empty board_.
    cells_.set_grid(8, view ? 8 : 0);
    cells_.set_look({morvane_kit::ui::Hsla{}, board_.side, board_.side, 0});
    std::vector<morvane_kit::grid::CellData> cells;
    cells.reserve(board_.squares.size());
    for (const auto& square : board_.squares) cells.push_back(data_of(square));
    cells_.show(std::move(cells));
    std::vector<morvane_kit::ui::KeyedListModel::Item> pieces;
    pieces.reserve(board_.pieces.size());
    for (const auto& piece : board_.pieces) pieces.push_back({QString::fromStdString(piece.key), row_of(piece)});
    pieces_.set(std::move(pieces));
    // The view stops asking for frames once the glide is over.
    if (was != animating_) emit changed();
}

// What QML binds to is worked out from the state, not from the last drawing: bindings
// hear of a change before the drawing that follows it.
const design::Colours& ChessTable::colours_now() const { return settings::colours(context_); }
QColor ChessTable::frame_colour() const { return morvane_kit::color(colours_now().frame); }
QColor ChessTable::frame_edge() const { return morvane_kit::color(colours_now().frame_edge); }
bool ChessTable::outline() const { return colours_now().outline; }
QColor ChessTable::outline_colour() const { return morvane_kit::color(colours_now().outline_colour); }

std::optional<Picker> ChessTable::picker_now() const {
    const View* view = shown_view();
    if (!view) return std::nullopt;
    return picker_for(picking_, *view, flipped(), colours_now());
}

bool ChessTable::has_picker() const { return picker_now().has_value(); }

QVariantMap ChessTable::picker() const {
    QVariantMap out;
    const auto now = picker_now();
    if (!now) return out;
    const Picker& picker = *now;
    out["x"] = picker.x;
    out["top"] = picker.top;
    out["fill"] = morvane_kit::color(picker.fill);
    out["ink"] = morvane_kit::color(picker.ink);
    QVariantList options;
    for (const auto& option : picker.options) {
        QVariantMap row;
        row["name"] = QString::fromLatin1(option.name.data(), static_cast<int>(option.name.size()));
        row["glyph"] = QString::fromStdString(option.glyph);
        row["row"] = option.row;
        // The label comes from the last character of the option's name, so that name must not be
        // empty; an unknown letter would be labelled as a pawn.
        row["label"] = piece_name(char32_t(option.name.back()));
        options.push_back(row);
    }
    out["options"] = options;
    return out;
}

std::unique_ptr<protocol::TableHandle> open(morvane_kit::Context& context) {
    return std::make_unique<protocol::TableHandle>(std::make_unique<ChessTable>(context));
}

}  // namespace chess::view
