// Looking back through the game: a past step's grid, its move in words and the cell it
// touched, while the live position goes on being kept.

#include "protocols/sudoku/src/lib/layout.h"
#include "protocols/sudoku/src/lib/texts.h"
#include "protocols/sudoku/src/view/table.h"

namespace sudoku::view {

QString caption_of(const std::optional<Move>& move, const Layout& layout) {
    if (!move) return {};
    const std::string cell = cell_name(layout, move->cell);
    const std::string digit = std::to_string(move->digit);
    switch (move->kind) {
    case Kind::Place: return said("sudoku.replay.placed", {{"digit", digit}, {"cell", cell}});
    case Kind::Clear: return said("sudoku.replay.cleared", {{"cell", cell}});
    case Kind::Note: return said("sudoku.replay.noted", {{"digit", digit}, {"cell", cell}});
    case Kind::Centre: return said("sudoku.replay.centred", {{"digit", digit}, {"cell", cell}});
    case Kind::Pair: return said("sudoku.replay.paired", {{"cell", cell}});
    case Kind::FillNotes: return said("sudoku.replay.filled_notes");
    case Kind::Hint: return said("sudoku.replay.hinted", {{"cell", cell}});
    case Kind::GiveUp: return said("sudoku.replay.gave_up");
    }
    return {};
}

protocol::Shown SudokuTable::replay(std::optional<protocol::Past> past) {
    notify();
    if (!past) {
        replayed_.reset();
        return {};
    }
    std::expected<View, std::string> read = decode_view(past->state);
    if (read) read = View::checked(std::move(*read));
    // A step that cannot be shown keeps the earlier one on the board.
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    std::optional<Move> move;
    if (auto decoded = decode_move(past->moved)) move = *decoded;
    giving_up_ = false;
    QString caption = caption_of(move, read->layout);
    std::optional<CellIndex> cell;
    if (move && move->has_cell()) cell = move->cell;
    replayed_ = Replayed{cell, std::move(*read), std::move(caption)};
    return {};
}

}  // namespace sudoku::view
