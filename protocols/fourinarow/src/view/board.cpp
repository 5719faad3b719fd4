/*
 * Works out what the board shows from one Frame, without painting anything. draw first collects
 * the areas that can be pressed, then visits each cell once and settles its disc, marks, preview
 * and tooltip. Both steps share the group names: a cell that a legal move would fill carries the
 * group of its area, and the area under the pointer gives the hovered group to compare with. While
 * a step is replayed the legal moves are replaced by an empty list, which removes targets, guide
 * marks and previews together.
 */
#include "protocols/fourinarow/src/view/board.h"

#include <algorithm>
#include <cmath>

#include "morvane-kit/marks/explain.h"
#include "protocols/fourinarow/src/view/wording.h"

namespace fourinarow::view {

namespace {

bool has(std::span<const Move> moves, const Move& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

bool contains(const std::vector<Cell>& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Rows that the board strings cover; the rest are empty.
std::uint64_t filled_rows(const View& view) { return std::min<std::uint64_t>(view.rows, view.board.size()); }

std::string column_group(std::uint64_t column) { return "column-" + std::to_string(column); }
std::string cell_group(Cell cell) { return "cell-" + std::to_string(cell.column) + "-" + std::to_string(cell.row); }

}  // namespace

// A linear search, null for a cell outside the board. The pointer leads into cells and is lost
// when that vector changes.
const CellLook* Board::at(Cell cell) const {
    for (const auto& look : cells)
        if (look.at == cell) return &look;
    return nullptr;
}

// Takes the tighter of the two directions and rounds down to whole pixels. Seven columns by six
// rows in 600 by 500 give 578 / 7 = 82.5 and 478 / 6 = 79.6, so 79. The 28 px minimum holds even
// where the room is too small, and then the board is larger than the space. Counting at least one
// column and row avoids a division by zero.
float cell_size(std::uint64_t columns, std::uint64_t rows, std::pair<float, float> space) {
    const float cap = columns < 4 ? 200.0f : 96.0f;
    const float across = (space.first - 22) / static_cast<float>(std::max<std::uint64_t>(columns, 1));
    const float down = (space.second - 22) / static_cast<float>(std::max<std::uint64_t>(rows, 1));
    return std::min(cap, std::max(28.0f, std::floor(std::min(across, down))));
}

std::vector<Cell> placed(const View& view) {
    std::vector<Cell> cells;
    for (std::uint64_t row = 0; row < filled_rows(view); ++row)
        for (std::uint64_t column = 0; column < view.columns; ++column)
            if (piece(view, {column, row})) cells.push_back({column, row});
    return cells;
}

// Goes over the cells and not over the moves, so the result is in board order without duplicates,
// and a resignation in the list adds nothing.
std::vector<Cell> guide(const View& view, std::span<const Move> legal, bool replaying) {
    std::vector<Cell> cells;
    if (replaying || legal.empty()) return cells;
    for (std::uint64_t row = 0; row < view.rows; ++row) {
        for (std::uint64_t column = 0; column < view.columns; ++column) {
            const Cell cell{column, row};
            if (piece(view, cell)) continue;
            // A column has several empty cells but one landing hole, so a drop marks that hole
            // alone; a placement marks each square that the legal moves name.
            const bool target = view.drops() ? landing(view, column) == cell && has(legal, Drop{column})
                                             : has(legal, Place{column, row});
            if (target) cells.push_back(cell);
        }
    }
    return cells;
}

// A placement's square is passed on unchecked, while a drop has to ask where the disc would land.
std::optional<Cell> lit_cell(const View& view, const std::optional<Move>& lit) {
    if (!lit) return std::nullopt;
    if (const auto* drop = std::get_if<Drop>(&*lit)) return landing(view, drop->column);
    if (const auto* place = std::get_if<Place>(&*lit)) return Cell{place->column, place->row};
    return std::nullopt;
}

// Cells are added row by row, so cell (column, row) ends up at index row * columns + column, the
// same index that square uses. Both loops must keep that order.
Board draw(const Frame& frame) {
    const View& view = frame.view;
    const design::Look& look = frame.look;
    Board board;
    board.columns = static_cast<int>(view.columns);
    board.rows = static_cast<int>(view.rows);
    board.cell = cell_size(view.columns, view.rows, frame.space);
    board.drops = view.drops();

    const std::span<const Move> legal = frame.replaying ? std::span<const Move>() : frame.legal;
    // Nothing is picked up on this board: the lit move is what the kit calls held.
    const morvane_kit::lit::Guide<Cell> marks{lit_cell(view, frame.lit), {}, guide(view, legal, frame.replaying),
                                              frame.highlight};

    // The areas a press plays in, and the group of the area under the pointer.
    std::vector<std::uint8_t> square(static_cast<std::size_t>(view.columns * view.rows), 0);
    if (board.drops) {
        for (std::uint64_t column = 0; column < view.columns; ++column) {
            const auto target = landing(view, column);
            if (target && has(legal, Drop{column}))
                board.targets.push_back({column_group(column), Drop{column}, *target, true});
        }
    } else {
        for (const auto& move : legal) {
            const auto* place = std::get_if<Place>(&move);
            // Skips resignations, and also places off the board, whose index would fall outside
            // square or on another cell.
            if (!place || place->column >= view.columns || place->row >= view.rows) continue;
            square[place->row * view.columns + place->column] = 1;
        }
        // Reading the targets back from square puts them in board order, whatever the order of the
        // legal moves, and a move listed twice gives one target.
        for (std::uint64_t row = 0; row < view.rows; ++row)
            for (std::uint64_t column = 0; column < view.columns; ++column)
                if (square[row * view.columns + column])
                    board.targets.push_back({cell_group({column, row}), Place{column, row}, {column, row}, false});
    }
    std::string hovered;
    // For drops the row under the pointer is ignored: pointing at column 3, row 0 gives
    // "column-3", the group carried by that column's landing hole, so the preview appears where
    // the disc would land.
    if (frame.hovered && !frame.replaying)
        hovered = board.drops ? column_group(frame.hovered->column) : cell_group(*frame.hovered);

    const std::uint32_t mover_fill = view.next == "x" ? look.x_fill : look.o_fill;
    board.cells.reserve(square.size());
    for (std::uint64_t row = 0; row < view.rows; ++row) {
        for (std::uint64_t column = 0; column < view.columns; ++column) {
            const Cell at{column, row};
            CellLook cell;
            cell.at = at;
            cell.disc = piece(view, at);
            if (board.drops) {
                // Only the landing hole gets the column's group; the empty cells above it stay
                // without one, and so without a preview or an explanation.
                const auto target = std::find_if(board.targets.begin(), board.targets.end(),
                                                 [&](const Target& t) { return t.at == at; });
                if (target != board.targets.end()) cell.group = target->group;
            } else if (square[row * view.columns + column]) {
                cell.group = cell_group(at);
            }

            std::optional<QString> explanation;
            std::optional<QString> mover;
            const bool in_line = contains(view.line, at);
            if (cell.disc) {
                const char32_t side = *cell.disc == U'x' ? U'x' : U'o';
                cell.fill = side == U'x' ? look.x_fill : look.o_fill;
                cell.edge = side == U'x' ? look.x_rim : look.o_rim;
                // Fades belong to the live board.
                cell.opacity = frame.replaying ? 1.0f : frame.glide.opacity(at, frame.now);
                // A finished board marks its end alone: the winning four, or the newest disc.
                if (!frame.replaying && !view.result) {
                    // The glow and the mover's name are set together here, so a disc that does not
                    // glow has no name in its tooltip.
                    if (const auto* mark = frame.since.find(at)) {
                        cell.glow = true;
                        // A step without a known mover glows without naming anyone.
                        if (!mark->by.isEmpty()) mover = mark->by;
                    }
                }
                // The ring replaces the dot: once there is a winning line, no disc gets one. A
                // game ended by a draw or a resignation has no line and keeps the dot.
                if (frame.view.last == at && view.line.empty())
                    cell.dot = side == U'x' ? look.x_dot : look.o_dot;
                explanation = text(std::string("in_a_row.explain.").append(look.side_name(side)));
            } else {
                cell.fill = look.hole;
                cell.edge = look.hole_edge;
                cell.edge_opacity = 0.55;
                if (!cell.group.empty() && cell.group == hovered) cell.preview = mover_fill;
                if (!cell.group.empty())
                    explanation = text(board.drops ? "in_a_row.explain.drop" : "in_a_row.explain.place");
            }
            // Comes after both branches so that the winning line's explanation replaces the one
            // for the disc's colour.
            if (in_line) {
                cell.ring = true;
                explanation = text("in_a_row.explain.won");
            }
            // Columns from the left and rows from the bottom, as the moves count them.
            const std::string side_key = cell.disc ? std::string(look.side_name(*cell.disc == U'x' ? U'x' : U'o'))
                                                   : std::string("empty");
            cell.spoken = text("in_a_row.cell." + side_key,
                               {{"column", std::to_string(column + 1)}, {"row", std::to_string(view.rows - row)}});
            cell.mark = marks.lit(at, false);
            cell.tooltip = morvane_kit::explain::tip(std::move(explanation), std::move(mover));
            board.cells.push_back(std::move(cell));
        }
    }
    return board;
}

}  // namespace fourinarow::view
