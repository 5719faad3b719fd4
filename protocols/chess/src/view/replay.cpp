// The table's words: the replay of a past step with its caption, the legal moves
// described for the game screen's list of moves, and the headline.

#include <string>

#include "protocols/chess/src/view/table.h"
#include "protocols/chess/src/view/wording.h"

namespace chess::view {

// Shows a past step, or with no step goes back to the live game. The view on display is copied
// first, because shown_view() gives a pointer to state this method may replace, and animate() is
// given the old view after replayed_ has changed. A state that cannot be read returns the error
// with the replay and the lifted piece left as they were.
protocol::Shown ChessTable::replay(std::optional<protocol::Past> past) {
    notify();
    std::optional<View> before;
    if (const View* shown = shown_view()) before = *shown;
    if (!past) {
        replayed_.reset();
        animate(before);
        return {};
    }
    auto read = read_view(past->state);
    if (!read) return std::unexpected(QString::fromStdString(read.error()));
    // A seat that is absent or past the end of the names gets the words for an unknown player.
    const std::string name = past->seat && *past->seat < past->names.size()
                                 ? past->names[*past->seat]
                                 : text("chess.unknown_player").toStdString();
    QString caption;
    if (auto move = read_move(past->moved)) {
        if (std::holds_alternative<OfferDraw>(*move)) {
            caption = text("chess.replay.offered", {{"name", name}});
        } else if (std::holds_alternative<AcceptDraw>(*move)) {
            caption = text("chess.replay.accepted", {{"name", name}});
        } else if (std::holds_alternative<Resign>(*move)) {
            caption = text("chess.replay.resigned", {{"name", name}});
        } else {
            // The notation comes from the last move recorded in the state just read, not from the
            // move itself, and is empty when there is none.
            const std::string notation = read->last ? figured(read->last->notation) : std::string();
            caption = text("chess.replay.played", {{"name", name}, {"notation", notation}});
        }
    }
    lifted_.reset();
    picking_.reset();
    // The view is moved out of read here, so the caption, which uses read->last, has to be
    // finished before.
    replayed_ = Replayed{std::move(*read), std::move(caption)};
    animate(before);
    return {};
}

QString ChessTable::caption() const { return replayed_ ? replayed_->text : QString(); }

std::vector<protocol::Choice> ChessTable::described_moves() const {
    std::vector<protocol::Choice> choices;
    if (!view_ || replayed_) return choices;
    for (const auto& legal : moves_) {
        // Offers and resignation are actions, not entries of the list.
        const auto* play = std::get_if<Play>(&legal.move);
        if (!play) continue;
        const auto from = at(play->from);
        if (!from) continue;
        const auto piece = view_->piece(from->column, from->row);
        if (!piece) continue;
        const std::string name = piece_name(*piece).toStdString();
        protocol::Choice choice{text("chess.move.play", {{"piece", name}, {"from", play->from}, {"to", play->to}}),
                                std::nullopt, legal.value};
        if (play->promotion && !play->promotion->empty()) {
            // The cast through unsigned char keeps a byte above 127 from turning into a huge code
            // point where char is signed.
            const std::string promoted = piece_name(char32_t(static_cast<unsigned char>((*play->promotion)[0]))).toStdString();
            choice.detail = text("chess.move.promotes", {{"piece", promoted}});
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

// The first match wins: an open promotion choice, the end of the game, the draw question, a
// standing offer, then whose turn it is.
QString ChessTable::headline() const {
    if (!replayed_ && !view_) return text("chess.title");
    const View& view = *shown_view();
    if (picking_) return text("chess.promote");
    // position_ describes the live game, so a replayed step counts as ended by its own result
    // alone. A live game that is over with no result gets the general words.
    const bool ended = !view.result.empty() || (!replayed_ && position_ && position_->over);
    if (ended) {
        const bool white = view.winner == "white";
        const std::string& result = view.result;
        if (result == "checkmate") return text(white ? "chess.white_mates" : "chess.black_mates");
        if (result == "stalemate") return text("chess.stalemate");
        if (result == "agreement") return text("chess.agreement");
        if (result == "repetition") return text("chess.repetition");
        // The winner names the other side: white winning means black resigned.
        if (result == "resignation") return text(white ? "chess.black_resigned" : "chess.white_resigned");
        if (result == "fifty_moves") return text("chess.fifty_moves");
        if (result == "insufficient_material") return text("chess.insufficient_material");
        return text("chess.over");
    }
    if (offering_) return text("chess.offer_ask");
    if (view.draw_offer == "white") return text("chess.white_offers_draw");
    if (view.draw_offer == "black") return text("chess.black_offers_draw");
    if (!replayed_ && position_ && position_->your_turn)
        return text(view.check ? "chess.your_move_in_check" : "chess.your_move");
    return text(moving(view));
}

}  // namespace chess::view
