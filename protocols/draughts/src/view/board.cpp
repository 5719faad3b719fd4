// What the board view draws, worked out at every drawing so that tests read it
// without a window: the side of a square, one look per square, and the pieces above
// them, at rest or gliding.

#include <algorithm>
#include <cmath>
#include <set>

#include "morvane-kit/marks/explain.h"
#include "protocols/draughts/src/view/table.h"
#include "protocols/draughts/src/view/wording.h"

namespace draughts::view {

namespace {

// A linear search is enough here, as the lists hold the squares of one move or the starts and
// landings of the legal ones.
bool has(const std::vector<Cell>& cells, Cell cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

// Builds the key from the prefix and the place on screen, so "at" with x 3 and y 4 gives "at-3-4".
// Two pieces can ask for the same key; unique() in draw() settles that.
QString key_of(std::string_view prefix, glide::At at) {
    return QStringLiteral("%1-%2-%3").arg(QLatin1String(prefix.data(), qsizetype(prefix.size()))).arg(double(at.x)).arg(double(at.y));
}

}  // namespace

// Fits the board into the room after taking off the frame, in whole pixels per square. The side is
// at least floor(282 / rows), which is 35 for 8 rows and 28 for 10, and at most 88. The upper
// bound is applied last, so it wins on tiny boards: 2 rows would ask for 141 and get 88. Zero rows
// count as one, which avoids a division by zero.
float square_side(std::uint64_t rows, std::pair<float, float> room) {
    const float m = static_cast<float>(std::max<std::uint64_t>(rows, 1));
    const float lower = std::floor(282 / m);
    const float w = std::floor((room.first - FRAME) / m);
    const float h = std::floor((room.second - FRAME) / m);
    // A height that is not a number leaves the width to decide alone. A width that is not a number
    // passes through std::min as it stands and is caught on the next line, which falls back to the
    // lower bound.
    float c = std::isnan(h) ? w : std::min(w, h);
    if (std::isnan(c)) c = lower;
    return std::min(88.0f, std::max(lower, c));
}

// Gives the column as x and the row as y, both counted from the far end when the board is turned.
// With size 8, row 0 and column 1 land at x 6, y 7.
glide::At Orientation::at(Cell cell) const {
    if (!turned) return {static_cast<float>(cell.col), static_cast<float>(cell.row)};
    const auto last = static_cast<float>(size) - 1;
    return {last - static_cast<float>(cell.col), last - static_cast<float>(cell.row)};
}

// The inverse of at(): x 6, y 7 on a turned board of 8 leads back to row 0, column 1. The test for
// size 0 keeps the unsigned subtraction from wrapping round.
Cell Orientation::cell(std::uint64_t x, std::uint64_t y) const {
    if (!turned || size == 0) return {y, x};
    return {size - 1 - y, size - 1 - x};
}

// The pointer leads into squares, so it holds only until that vector changes.
const SquareLook* Board::at(Cell cell) const {
    for (const auto& square : squares)
        if (square.cell == cell) return &square;
    return nullptr;
}

// Compares the places exactly, so a piece between two squares in mid-glide is not found under
// whole numbers.
const PieceLook* Board::piece_at(float x, float y) const {
    for (const auto& piece : pieces)
        if (piece.x == x && piece.y == y) return &piece;
    return nullptr;
}

// Works from now_, palette_ and highlight_, which render() refreshes just before the call. Squares
// come first, because the resting pieces then look up how their square is lit. Without a view the
// board stays empty, with size 0.
Board DraughtsTable::draw() const {
    Board board;
    const View* shown = shown_view();
    if (!shown) return board;
    const View& view = *shown;
    const std::uint64_t n = view.size();
    const Orientation o = orientation();
    board.size = n;
    board.side = square_side(n, size_);
    board.turned = o.turned;

    // What the kit's guide lights.
    morvane_kit::lit::Guide<Cell> guide;
    // Empty during a replay, since legal_paths() lists nothing then; mover below stays unset for
    // the same reason.
    const auto sources = starts();
    if (replayed_) {
        guide.shown = false;
    } else if (!lit_) {
        // With no move pointed out from the list, the guide follows the player's own path and
        // obeys the highlight setting.
        guide.movable = sources;
        guide.targets = landings();
        if (!path_.empty()) guide.held = path_.front();
        guide.shown = highlight_;
    } else {
        // A move pointed out from the list shows its first and last squares, whatever the
        // highlight setting says.
        guide.movable = sources;
        if (!lit_->empty()) {
            guide.held = lit_->front();
            guide.targets = {lit_->back()};
        }
        guide.shown = true;
    }
    const auto next = landings();
    // The rings show only until a piece is picked; from then on the landings lead the way.
    const bool must = path_.empty() && must_capture();
    const auto takers = must ? capturers() : std::vector<Cell>{};
    // The side whose pieces can move, on the live board.
    std::optional<bool> mover;
    if (!sources.empty() && view_)
        if (const auto first = view_->piece(sources.front())) mover = first->dark;

    board.squares.reserve(n * n);
    // Runs over screen places row by row, and o.cell() finds the board square for each, so the
    // order of squares is already that of the grid on a turned board too.
    for (std::uint64_t y = 0; y < n; ++y) {
        for (std::uint64_t x = 0; x < n; ++x) {
            const Cell cell = o.cell(x, y);
            SquareLook square;
            square.cell = cell;
            // Counted on the board and not on the screen. On 8 rows, row 2 and column 3 give
            // number 19, and their sum 5 is odd, so the square is dark.
            square.number = cell.row * n + cell.col;
            square.name = QString::fromStdString(square_name(cell.row, cell.col, n));
            square.dark = (cell.row + cell.col) % 2 == 1;
            // Light squares carry only their place, name and colours; marks, pieces and tooltips
            // are worked out for dark ones alone.
            if (!square.dark) {
                square.from = palette_.light_from;
                square.to = palette_.light_to;
                board.squares.push_back(std::move(square));
                continue;
            }
            square.from = palette_.dark_from;
            square.to = palette_.dark_to;
            std::optional<QString> by;
            if (!replayed_)
                if (const auto* mark = since_.find(cell)) {
                    square.glow = true;
                    // A step without a known mover glows without naming anyone.
                    if (!mark->by.isEmpty()) by = mark->by;
                }
            const auto piece = view.piece(cell);
            square.occupied = piece.has_value();
            square.tint = view.last && has(view.last->path, cell);
            square.taken = view.last && has(view.last->captured, cell);
            // The start of the path still holds its piece, as the view changes only when a new
            // position arrives, so the dots fall on the empty squares passed since.
            square.dot = has(path_, cell) && !square.occupied;
            square.landing = has(next, cell);
            square.ring = must && has(takers, cell);
            bool movable = false;
            if (mover && view_)
                if (const auto here = view_->piece(cell)) movable = here->dark == *mover;
            square.lit = guide.lit(cell, movable);
            // Once a capture has made its first jump the path has two squares, and no piece can be
            // picked up until it ends.
            square.draggable = path_.size() <= 1 && has(sources, cell) && square.occupied;
            square.pointing = !square.draggable &&
                              (square.lit == Lit::Movable || square.lit == Lit::Held || square.lit == Lit::Target);

            QStringList said;
            // An empty square that was both crossed and taken is explained as taken only.
            if (!piece) {
                if (square.landing) said << text("draughts.explain.landing");
                if (square.taken) said << text("draughts.explain.taken");
                if (square.tint && !square.taken) said << text("draughts.explain.moved");
            } else {
                said << text(piece->dark ? (piece->king ? "draughts.explain.dark_king" : "draughts.explain.dark_man")
                                         : (piece->king ? "draughts.explain.light_king" : "draughts.explain.light_man"));
                if (square.ring) said << text("draughts.explain.must");
                if (square.tint) said << text("draughts.explain.moved");
                said << text(piece->king ? "draughts.explain.king" : "draughts.explain.man");
            }
            std::optional<QString> explanation;
            if (!said.isEmpty()) explanation = said.join(' ');
            square.tooltip = morvane_kit::explain::tip(std::move(explanation), std::move(by));
            board.squares.push_back(std::move(square));
        }
    }

    // The gliding pieces first take their places; a piece at rest that one of them
    // stands for is not drawn twice.
    const auto moving = glide_.shown(now_);
    // A track hides its resting piece only until its own end, so when tracks end at different
    // times each piece settles by itself.
    const float elapsed = glide::elapsed(glide_.origin(), now_);
    const auto hidden = [&](Piece piece, glide::At at) {
        for (const auto& track : glide_.tracks()) {
            const Placed& placed = glide::key_of(track.change);
            if (placed.piece == piece && placed.at == at && track.end() > elapsed) return true;
        }
        return false;
    };
    std::set<QString> used;
    // Later takers of a key get a number: "gone-3-4", then "gone-3-4-2", then "gone-3-4-3".
    // Resting pieces ask before gliding ones and so keep the plain key.
    const auto unique = [&](QString key) {
        QString out = key;
        for (int i = 2; used.contains(out); ++i) out = key + "-" + QString::number(i);
        used.insert(out);
        return out;
    };
    std::vector<PieceLook> rest;
    for (const auto& [piece, at] : pieces(view, o.turned)) {
        if (hidden(piece, at)) continue;
        const Cell cell = o.cell(static_cast<std::uint64_t>(at.x), static_cast<std::uint64_t>(at.y));
        const SquareLook* square = board.at(cell);
        // The piece being carried fades at its start, and that comes before the dimming by the
        // guide.
        float opacity = 1;
        if (dragged_ == cell) opacity = 0.35f;
        else if (square && square->lit == Lit::Dimmed) opacity = 0.55f;
        rest.push_back({unique(key_of("at", at)), piece, at.x, at.y, opacity});
    }
    const auto layout = pieces(view, o.turned);
    for (const auto& [placed, look] : moving) {
        // A glide that ends on a piece of the board keys like that piece, so the item
        // that glides in is the one that then rests there.
        const bool arrives = std::find(layout.begin(), layout.end(), std::pair{placed.piece, placed.at}) != layout.end();
        board.pieces.push_back(
            {unique(key_of(arrives ? "at" : "gone", placed.at)), placed.piece, look.at.x, look.at.y, look.opacity});
    }
    // Resting pieces go in front of the gliding ones in the list, so that a gliding piece comes
    // after those it passes.
    board.pieces.insert(board.pieces.begin(), rest.begin(), rest.end());
    return board;
}

}  // namespace draughts::view
