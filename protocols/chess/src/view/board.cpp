/*
 * Turns a Frame, the state at one moment, into a Board of plain values to draw from. draw() fills
 * the squares first, since the pieces then read their square's guide value and whether the picker
 * covers it; glides that no piece of the view claims become the fading pieces at the end. The
 * helpers filter the legal moves or map a board square to its display cell, and keep no state. Row
 * 0 is rank 1 and column 0 is the a file, whichever way the board is turned.
 */
#include "protocols/chess/src/view/board.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/marks/explain.h"
#include "protocols/chess/src/view/wording.h"

namespace chess::view {

namespace {

namespace glide = morvane_kit::glide;

bool contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Compares with the last entry alone, so the four promotions of a pawn to one square, listed side
// by side, give one entry, while a repeat further on stays.
void push_once(std::vector<std::string>& list, const std::string& item) {
    if (list.empty() || list.back() != item) list.push_back(item);
}

}  // namespace

// Moves that are not a Play, such as a draw offer, are passed over. draw() takes an empty result
// to mean that the piece cannot be dragged.
std::vector<std::string> targets(std::span<const Legal> moves, std::string_view from) {
    std::vector<std::string> out;
    for (const auto& legal : moves)
        if (const auto* play = std::get_if<Play>(&legal.move); play && play->from == from) push_once(out, play->to);
    return out;
}

std::vector<std::string> sources(std::span<const Legal> moves, std::string_view to) {
    std::vector<std::string> out;
    for (const auto& legal : moves)
        if (const auto* play = std::get_if<Play>(&legal.move); play && play->to == to) push_once(out, play->from);
    return out;
}

// Castling is recognised by its shape, a king moving two columns along its row. King e1 to g1 goes
// from column 4 to 6, so the rook is taken to be on column 7, h1; to c1 it is column 0, a1. The
// view must be the one the moves are legal in, as the king is looked up on its starting square.
std::vector<Castling> castlings(std::span<const Legal> moves, const View& view) {
    std::vector<Castling> out;
    for (const auto& legal : moves) {
        const auto* play = std::get_if<Play>(&legal.move);
        if (!play || play->promotion) continue;
        const auto from = at(play->from);
        const auto to = at(play->to);
        if (!from || !to) continue;
        const auto piece = view.piece(from->column, from->row);
        if (piece != U'K' && piece != U'k') continue;
        if (from->row != to->row || std::abs(from->column - to->column) != 2) continue;
        const int rook = to->column > from->column ? 7 : 0;
        out.push_back({play->from, play->to, square_name({rook, from->row})});
    }
    return out;
}

// A height that is not a number leaves the width to decide. The 34 px come off before the eighth
// is taken: a room of 300 gives 266 / 8 = 33.25, floored to 33.
float square_side(std::pair<float, float> space) {
    const float room = std::isnan(space.second) ? space.first : std::min(space.first, space.second);
    const float side = std::floor((room - 34) * 0.125f);
    // A room that is not a number falls to the smallest board.
    if (!(side >= 28)) return 28;
    return std::min(side, 96.0f);
}

// Flipping mirrors both axes: a1, column 0 and row 0, is cell (0, 7) normally and (7, 0) when
// flipped.
glide::At display_cell(Square square, bool flipped) {
    if (flipped) return {static_cast<float>(7 - square.column), static_cast<float>(square.row)};
    return {static_cast<float>(square.column), static_cast<float>(7 - square.row)};
}

glide::Layout<char32_t> placed(const View& view, bool flipped) {
    glide::Layout<char32_t> out;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            if (const auto piece = view.piece(column, row)) out.emplace_back(*piece, display_cell({column, row}, flipped));
    return out;
}

const SquareLook* Board::at(std::string_view name) const {
    for (const auto& square : squares)
        if (square.name == name) return &square;
    return nullptr;
}

// Pieces fading out carry no square; the key test also keeps them from answering to an empty name.
const PieceLook* Board::piece(std::string_view square) const {
    for (const auto& piece : pieces)
        if (piece.square == square && !piece.key.starts_with("gone-")) return &piece;
    return nullptr;
}

std::optional<Picker> picker_for(const std::optional<Squares>& picking, const View& view, bool flipped,
                                 const design::Colours& colours) {
    if (!picking) return std::nullopt;
    const auto target = at(picking->second);
    if (!target) return std::nullopt;
    // The queen on the target square, the others towards the middle of the board.
    const glide::At cell = display_cell(*target, flipped);
    const int w = static_cast<int>(cell.y);
    Picker picker;
    picker.x = static_cast<int>(cell.x);
    // The four options run from the target row towards the middle, so they stay on the board.
    // Target row 0 gives top 0 and option rows 0 to 3; target row 7 gives top 4 and option rows 3
    // down to 0, the queen lowest.
    picker.top = w < 4 ? w : w - 3;
    picker.white = view.white_to_move();
    picker.fill = picker.white ? colours.frame : design::LIGHT_PICKER;
    picker.ink = picker.white ? design::WHITE_PIECE : design::BLACK_PIECE;
    for (int i = 0; i < 4; ++i) {
        const int row = w < 4 ? w + i : w - i;
        const auto [name, letter] = PROMOTION_CHOICES[i];
        picker.options.push_back({name, glyph(char32_t(letter[0])), row - picker.top});
    }
    return picker;
}

Board draw(const Frame& frame) {
    const View& view = frame.view;
    const design::Colours& colours = frame.colours;
    const float s = frame.side;
    Board board;
    board.side = s;
    board.flipped = frame.flipped;

    // What the guide marks: nothing while replaying; the lit move from the move list;
    // else the legal starts and the lifted piece's targets.
    const std::span<const Legal> moves = frame.replaying ? std::span<const Legal>() : frame.moves;
    morvane_kit::lit::Guide<std::string> guide;
    guide.shown = false;
    if (!frame.replaying) {
        if (frame.lit) {
            guide.held = frame.lit->first;
            guide.targets = {frame.lit->second};
            guide.shown = true;
        } else {
            for (const auto& legal : moves)
                if (const auto* play = std::get_if<Play>(&legal.move)) guide.movable.push_back(play->from);
            guide.held = frame.lifted;
            if (frame.lifted && !frame.picking) guide.targets = targets(moves, *frame.lifted);
            guide.shown = frame.highlight;
        }
    }
    const auto checked = view.checked_king();
    const bool hints = frame.highlight && !frame.replaying && frame.live;
    // hints is true only with a live view, so the dereference is never reached with null.
    const std::vector<Castling> castles = hints ? castlings(moves, *frame.live) : std::vector<Castling>();

    board.picker = picker_for(frame.picking, view, frame.flipped, colours);
    const bool picked = board.picker.has_value();

    // Squares in display order.
    board.squares.resize(64);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const Square square{column, row};
            const glide::At cell = display_cell(square, frame.flipped);
            // The loop walks the board from a1 but writes in display order: a1 goes to index 7 * 8
            // + 0 = 56, or to 7 when flipped.
            SquareLook& look = board.squares[static_cast<std::size_t>(cell.y * 8 + cell.x)];
            look.name = square_name(square);
            look.square = square;
            look.x = static_cast<int>(cell.x);
            look.y = static_cast<int>(cell.y);
            look.light = (row + column) % 2 != 0;
            const auto piece = view.piece(column, row);
            look.occupied = piece.has_value();
            const bool in_check = checked == look.name;
            const bool last = view.last && (view.last->from == look.name || view.last->to == look.name);
            if (in_check) {
                look.from = look.to = design::CHECK;
            } else if (last) {
                look.from = look.to = look.light ? colours.last_light : colours.last_dark;
            } else {
                const std::uint32_t first = look.light ? colours.light : colours.dark;
                const std::uint32_t second = look.light ? colours.light_to : colours.dark_to;
                // Reverses the gradient on alternate diagonals of one colour. Adding 4 brings a
                // negative remainder into range: row 0, column 3 gives -3, then 1, so forward; row
                // 0, column 1 gives -1, then 3, so reversed.
                const bool forward = (((row - column) % 4) + 4) % 4 < 2;
                look.from = forward ? first : second;
                look.to = forward ? second : first;
            }
            // Ownership follows the side to move in the live view, even when the displayed one is
            // a replayed step; without a live view no piece counts as own.
            const bool own = piece && frame.live && (frame.live->white_to_move() == is_white(*piece));
            look.lit = guide.lit(look.name, own);
            look.mark = look.lit;
            look.pointer = look.lit == Lit::Movable || look.lit == Lit::Held || look.lit == Lit::Target;

            // Castling hints: dots on kings and rooks that may castle; once the king is
            // lifted, a ring on its rook and a ghost king where it goes.
            for (const auto& castle : castles) {
                if (!frame.lifted) {
                    if (castle.king_square == look.name || castle.rook_square == look.name) look.hint = Hint::Dot;
                } else if (*frame.lifted == castle.king_square &&
                           (castle.king_target == look.name || castle.rook_square == look.name)) {
                    look.hint = look.occupied ? Hint::Ring : Hint::Ghost;
                }
            }
            // The hint takes the place of the guide's mark, but lit keeps its value, so the
            // pointer and the description still treat the square as a target. A held king keeps
            // its mark.
            if (look.hint != Hint::None && look.lit != Lit::Held) look.mark = Lit::Plain;

            std::optional<QString> mover;
            if (!frame.replaying) {
                if (const auto* mark = frame.recent.find(look.name)) {
                    look.glow = true;
                    if (!mark->by.isEmpty()) mover = mark->by;
                }
            }
            const std::string_view kind = piece ? kind_name(*piece) : std::string_view();
            QStringList said;
            if (!kind.empty())
                said << text(std::string("chess.explain.") + (is_white(*piece) ? "white_" : "black_") + std::string(kind));
            if (in_check) said << text("chess.explain.check");
            // Goes by the square being occupied, so an en passant capture, which lands on an empty
            // square, reads as a plain target.
            if (look.lit == Lit::Target) said << text(piece ? "chess.explain.take" : "chess.explain.target");
            if (last) said << text("chess.explain.moved");
            if (!kind.empty()) said << text(std::string("chess.explain.") + std::string(kind));
            std::optional<QString> explanation;
            if (!said.isEmpty()) explanation = said.join(' ');
            look.tooltip = morvane_kit::explain::tip(std::move(explanation), std::move(mover));

            if (look.x == 0) look.rank = QString::number(row + 1);
            if (look.y == 7) look.file = QString(QChar('a' + column));
            look.label = look.light ? colours.dark : colours.light;
            // picked is tested first, so the picker is dereferenced only while it exists. A top of
            // 4 covers display rows 4 to 7 of its column.
            look.covered = picked && look.x == board.picker->x && look.y >= board.picker->top &&
                           look.y < board.picker->top + 4;
        }
    }

    // Pieces: at rest, or where their glide has them; taken ones fade out on top.
    const auto gliding = frame.glide.shown(frame.now);
    // Records which glides a piece of the view has claimed; those left over are the taken pieces,
    // added by the last loop.
    std::vector<bool> used(gliding.size(), false);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const auto piece = view.piece(column, row);
            if (!piece) continue;
            const glide::At cell = display_cell({column, row}, frame.flipped);
            const SquareLook& square = board.squares[static_cast<std::size_t>(cell.y * 8 + cell.x)];
            PieceLook look;
            look.square = look.key = square.name;
            look.letter = *piece;
            look.glyph = glyph(*piece);
            look.white = is_white(*piece);
            look.x = cell.x;
            look.y = cell.y;
            for (std::size_t i = 0; i < gliding.size(); ++i) {
                // A glide is matched by its letter and its cell in the layout, not by where it is
                // drawn now; without a match the piece rests on its cell at full opacity.
                if (used[i] || !(gliding[i].first == glide::Placed<char32_t>{*piece, cell})) continue;
                used[i] = true;
                look.x = gliding[i].second.at.x;
                look.y = gliding[i].second.at.y;
                look.opacity = gliding[i].second.opacity;
                break;
            }
            if (square.lit == Lit::Dimmed) look.opacity *= 0.55f;
            look.draggable = !frame.replaying && !square.covered && !targets(moves, square.name).empty();
            board.pieces.push_back(std::move(look));
        }
    }
    for (std::size_t i = 0; i < gliding.size(); ++i) {
        if (used[i]) continue;
        const auto& [placed, shown] = gliding[i];
        PieceLook look;
        // Built from the layout cell and the letter, not the drawn position, so the key stays the
        // same through the fade: a 'p' on cell (3, 4) is "gone-3-4-112".
        look.key = "gone-" + std::to_string(static_cast<int>(placed.at.x)) + "-" +
                   std::to_string(static_cast<int>(placed.at.y)) + "-" + std::to_string(placed.piece);
        look.letter = placed.piece;
        look.glyph = glyph(placed.piece);
        look.white = is_white(placed.piece);
        look.x = shown.at.x;
        look.y = shown.at.y;
        look.opacity = shown.opacity;
        board.pieces.push_back(std::move(look));
    }
    return board;
}

}  // namespace chess::view
