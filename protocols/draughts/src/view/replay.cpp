// The table's words for moves: the replayed step and its caption, the legal moves
// described for the game screen's list of moves, and the headline.

#include <string>

#include "morvane-kit/settings/definitions.h"
#include "protocols/draughts/src/view/table.h"
#include "protocols/draughts/src/view/wording.h"

namespace draughts::view {

namespace {

// A replayed move takes pieces when it jumps more than once, jumps over a piece on
// the board it led to, or is the view's last move with taken squares.
bool took(const View& view, const std::vector<Cell>& path) {
    if (path.size() > 2) return true;
    if (view.captures(path)) return true;
    return view.last && view.last->path == path && !view.last->captured.empty();
}

}  // namespace

// Shows a past position over the live one, or goes back to the live one when past is empty. view_,
// position_ and moves_ are left alone, so the game carries on beneath and shows again afterwards.
// A state that cannot be read or is too large returns its error before replayed_ changes, so the
// board on show stays.
protocol::Shown DraughtsTable::replay(std::optional<protocol::Past> past) {
    std::optional<View> read;
    if (past) {
        auto decoded = read_view(past->state);
        if (!decoded) {
            notify();
            return std::unexpected(QString::fromStdString(decoded.error()));
        }
        if (auto refused = too_large(*decoded)) return std::unexpected(*refused);
        read = std::move(*decoded);
    }
    notify();
    // A copy, because shown_view() points into replayed_ or view_, and replayed_ is about to
    // change. animate() needs the old board beside the new one.
    std::optional<View> before;
    if (const View* shown = shown_view()) before = *shown;
    if (!past) {
        replayed_.reset();
    } else {
        // A move without a seat, or with one beyond the list of names, is told of an unknown
        // player.
        const std::string name = past->seat && *past->seat < past->names.size()
                                     ? past->names[*past->seat]
                                     : text("draughts.unknown_player").toStdString();
        QString description;
        // A move that cannot be read leaves the caption empty, but its board is still shown.
        if (const auto move = read_move(past->moved)) {
            if (std::holds_alternative<OfferDraw>(*move)) {
                description = text("draughts.replay.offered", {{"name", name}});
            } else if (std::holds_alternative<AcceptDraw>(*move)) {
                description = text("draughts.replay.accepted", {{"name", name}});
            } else if (std::holds_alternative<Resign>(*move)) {
                description = text("draughts.replay.resigned", {{"name", name}});
            } else {
                const auto& path = std::get<Step>(*move).path;
                // An empty path has no ends to name, so both names stay blank.
                const std::string from = path.empty() ? "" : square_name(path.front().row, path.front().col, read->size());
                const std::string to = path.empty() ? "" : square_name(path.back().row, path.back().col, read->size());
                // Each jump adds one square after the start, so a path of 4 squares counts 3
                // pieces taken.
                if (took(*read, path))
                    description = counted("draughts.replay.captured", path.empty() ? 0 : path.size() - 1,
                                          {{"name", name}, {"from", from}, {"to", to}});
                else
                    description = text("draughts.replay.moved", {{"name", name}, {"from", from}, {"to", to}});
            }
        }
        // The view is moved away here, so the caption, which needs its size and last move, has to
        // be finished first.
        replayed_ = Replayed{std::move(*read), std::move(description)};
    }
    // Comes last, as animate() asks shown_view() for the new board. Leaving the replay glides back
    // to the live position in the same way.
    animate(before, morvane_kit::settings::moving(context_), clock_.now());
    return {};
}

QString DraughtsTable::caption() const { return replayed_ ? replayed_->text : QString(); }

// Lists nothing during a replay, where no move can be played. Each choice carries the written
// move, which light() and play_choice() read back.
std::vector<protocol::Choice> DraughtsTable::described_moves() const {
    std::vector<protocol::Choice> choices;
    if (!view_ || replayed_) return choices;
    const std::uint64_t n = view_->size();
    for (const auto& move : moves_) {
        const auto* step = std::get_if<Step>(&move);
        if (!step) continue;  // offered as actions instead
        const auto& path = step->path;
        QStringList names;
        // All squares are named, so captures that share their ends but take different ways can be
        // told apart.
        for (const Cell cell : path) names << QString::fromStdString(square_name(cell.row, cell.col, n));
        // Asked of the live board, where the pieces to be taken still stand. Three squares make
        // two jumps, so the text says 2 pieces.
        if (view_->captures(path)) {
            choices.push_back({names.join(QStringLiteral(" \u00d7 ")),
                               text("draughts.move.takes", {{"pieces", std::to_string(path.size() - 1)}}),
                               write_move(move)});
        } else if (!path.empty()) {
            choices.push_back({text("draughts.move.step",
                                    {{"from", names.front().toStdString()}, {"to", names.back().toStdString()}}),
                               std::nullopt, write_move(move)});
        }
    }
    return choices;
}

// The first line that fits wins: the end of the game comes before everything else, and a capture
// under way before whose turn it is. A replayed board is described by its own view and never asks
// the player to move.
QString DraughtsTable::headline() const {
    const auto to_play = [](const View& view) {
        return text(view.dark_next() ? "draughts.dark_to_play" : "draughts.light_to_play");
    };
    const auto of = [&](const View& view) {
        if (auto line = ended(view)) return *line;
        // Two squares in the path mean that a first jump is made and the move is not yet whole;
        // one square is only a chosen piece.
        if (path_.size() > 1) return text("draughts.go_on");
        return to_play(view);
    };
    if (replayed_) return of(replayed_->view);
    // Also the case after a first position whose state could not be read, since show() then stores
    // the position without a view.
    if (!view_) return text("draughts.title");
    if (!position_) return of(*view_);
    if (auto line = ended(*view_)) return *line;
    // The position can be over although the view itself names no ending.
    if (position_->over) return text("draughts.over");
    if (path_.size() > 1) return text("draughts.go_on");
    // The player is told of a forced capture here, on the same test that draws the rings on the
    // board.
    if (position_->your_turn)
        return text(must_capture() ? "draughts.your_turn_capture" : "draughts.your_turn");
    return to_play(*view_);
}

}  // namespace draughts::view
