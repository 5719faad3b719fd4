// The table's words for moves: the caption of a replayed step, and the legal moves
// described for the game screen's list of moves.

#include <string>

#include "protocols/fourinarow/src/view/table.h"

namespace fourinarow::view {

// Shows a past step, or returns to the live board when there is none. replayed_ is assigned only
// after the state has been read and its size accepted, so a step that fails leaves it as it was.
protocol::Shown InARowTable::replay(std::optional<protocol::Past> past) {
    notify();
    if (!past) {
        replayed_.reset();
        return {};
    }
    auto read = read_view(past->state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    if (read->columns > MOST_CELLS_ACROSS || read->rows > MOST_CELLS_ACROSS)
        return std::unexpected(text("in_a_row.too_large", {{"columns", std::to_string(read->columns)},
                                                           {"rows", std::to_string(read->rows)}}));
    // The name needs a seat that exists in the list: seat 2 with two names, or no seat at all,
    // gives the text for an unknown player.
    const std::string name = past->seat && *past->seat < past->names.size()
                                 ? past->names[*past->seat]
                                 : text("in_a_row.unknown_player").toStdString();
    QString caption;
    // A move that cannot be read leaves the caption empty, but the position is still shown.
    if (auto move = read_move(past->moved)) {
        if (const auto* drop = std::get_if<Drop>(&*move)) {
            // Columns count from 0 in the moves and from 1 in the words, so column 2 is captioned
            // as column 3.
            caption = text("in_a_row.replay.dropped", {{"name", name}, {"column", std::to_string(drop->column + 1)}});
        } else if (const auto* place = std::get_if<Place>(&*move)) {
            caption = text("in_a_row.replay.placed",
                           {{"name", name}, {"cell", cell_name({place->column, place->row}, read->rows)}});
        } else {
            caption = text("in_a_row.replay.resigned", {{"name", name}});
        }
    }
    // Must stay last, because the caption above still needs the row count of the view that is
    // moved away here.
    replayed_ = Replayed{std::move(*read), std::move(caption)};
    return {};
}

QString InARowTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

std::vector<protocol::Choice> InARowTable::described_moves() const {
    std::vector<protocol::Choice> choices;
    // The legal moves belong to the live position, so none are offered without one or while a past
    // step is on the table.
    if (!view_ || replayed_) return choices;
    for (const auto& move : legal_) {
        if (const auto* drop = std::get_if<Drop>(&move)) {
            protocol::Choice choice{text("in_a_row.move.drop", {{"column", std::to_string(drop->column + 1)}}),
                                    std::nullopt, write_move(move)};
            if (auto cell = landing(*view_, drop->column)) {
                // Rows are stored from the top and spoken from the bottom: on six rows, a disc
                // landing in row 5 is in row 1. The check keeps the unsigned subtraction from
                // wrapping round.
                const auto row = cell->row < view_->rows ? view_->rows - cell->row : 0;
                choice.detail = text("in_a_row.move.row", {{"row", std::to_string(row)}});
            }
            choices.push_back(std::move(choice));
        } else if (const auto* place = std::get_if<Place>(&move)) {
            choices.push_back({text("in_a_row.move.place", {{"cell", cell_name({place->column, place->row}, view_->rows)}}),
                               std::nullopt, write_move(move)});
        }
        // A resignation is offered as an action instead.
    }
    return choices;
}

// Turns the value that write_move stored in the choice back into a move. A value that cannot be
// read sends nothing.
void InARowTable::play_choice(const protocol::Choice& choice) {
    if (auto move = read_move(choice.value)) send(*move);
}

}  // namespace fourinarow::view
