// The table's words for moves: the replayed step and its caption, the legal stones
// described for the game screen's list of moves, and the headline.

#include <string>

#include "morvane-kit/settings/definitions.h"
#include "protocols/go/src/view/table.h"
#include "protocols/go/src/view/wording.h"

namespace gogame::view {

// Shows a past step, or returns to the current position when past is empty. A state that cannot be
// read or is too large returns an error before replayed_ or pending_ changes, so the table keeps
// showing what it showed.
protocol::Shown GoTable::replay(std::optional<protocol::Past> past) {
    std::optional<View> read;
    if (past) {
        auto decoded = decode_view(past->state);
        if (!decoded) {
            notify();
            return std::unexpected(QString::fromStdString(decoded.error()));
        }
        if (auto refused = too_large(*decoded)) return std::unexpected(*refused);
        read = std::move(*decoded);
    }
    notify();
    // Has to be a copy taken now: the assignments below replace what shown_view() points to, and
    // animate() needs the earlier position afterwards.
    std::optional<View> old;
    if (const View* shown = shown_view()) old = *shown;
    if (!past) {
        replayed_.reset();
    } else {
        // A step may have no seat, or a seat past the list of names; both get the general wording.
        const std::string name = past->seat && *past->seat < past->names.size()
                                     ? past->names[*past->seat]
                                     : text("go.unknown_player").toStdString();
        QString caption;
        // A move that cannot be read does not stop the replay: the position is shown with an empty
        // caption.
        if (const auto move = decode_move(past->moved)) {
            if (const Point* point = point_of(*move))
                caption = text("go.replay.placed", {{"name", name}, {"point", point_name(point->x, point->y, read->size)}});
            else if (std::holds_alternative<Pass>(*move))
                caption = text("go.replay.passed", {{"name", name}});
            else
                caption = text("go.replay.resigned", {{"name", name}});
        }
        // A stone waiting for confirmation belongs to the current position, so it is dropped when
        // a step is shown.
        pending_.reset();
        replayed_ = Replayed{std::move(*read), std::move(caption)};
    }
    animate(old, morvane_kit::settings::moving(context_), clock_.now());
    return {};
}

QString GoTable::caption() const { return replayed_ ? replayed_->caption : QString(); }

std::vector<protocol::Choice> GoTable::described_moves() const {
    std::vector<protocol::Choice> choices;
    if (!view_ || replayed_) return choices;
    // legal_ and legal_values_ run in parallel: entry i of both must be the same move, or a choice
    // would send a different move from the one it describes.
    for (std::size_t i = 0; i < legal_.size(); ++i) {
        const Point* point = point_of(legal_[i]);
        if (!point) continue;  // passing and resigning are actions
        choices.push_back({text("go.move.place", {{"point", point_name(point->x, point->y, view_->size)}}),
                           std::nullopt, legal_values_[i]});
    }
    return choices;
}

// The first match wins: the result, the game being over, a stone to confirm, the player's turn,
// then the colour to play. During a replay position_ is ignored, as it describes the current game
// and not the step shown.
QString GoTable::headline() const {
    if (!replayed_ && !view_) return text("go.title");
    // The dereference depends on the check above, which has ruled out having neither a replayed
    // step nor a current position.
    const View& view = *shown_view();
    if (auto line = ended(view)) return *line;
    if (!replayed_ && position_ && position_->over) return text("go.over");
    if (pending_) return text("go.confirm", {{"point", point_name(pending_->x, pending_->y, view.size)}});
    if (!replayed_ && position_ && position_->your_turn) return text("go.your_turn");
    return text(view.black_next() ? "go.black_to_play" : "go.white_to_play");
}

}  // namespace gogame::view
