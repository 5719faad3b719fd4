/*
 * Reads a game's past entries back into what the history can show: single steps, the climbs kept
 * at the end of a turn, and the markers standing in a state. Each entry pairs a move with the
 * state it led to. camps must see the entries in playing order, because it carries a turn's climbs
 * from one entry to the next.
 */
#include "protocols/crestcount/src/view/history.h"

#include <algorithm>

#include "protocols/crestcount/src/view/wording.h"

namespace crestcount::view {

QString mover_name(const protocol::Past& past) {
    if (past.seat && *past.seat < past.names.size()) return QString::fromStdString(past.names[*past.seat]);
    return text("crest_count.unknown_player");
}

std::optional<Step> read_step(const protocol::Past& past) {
    auto view = read_view(past.state);
    if (!view) return std::nullopt;
    std::optional<Move> moved;
    // An unreadable move leaves the step without one; only an unreadable state loses the step.
    if (auto move = read_move(past.moved)) moved = std::move(*move);
    return Step{past.seat, std::move(*view), mover_name(past), std::move(moved)};
}

// After a roll, the same seat having to choose a split means the dice allowed a climb and the turn
// goes on.
bool kept_going(const View& view, std::optional<protocol::Seat> seat) {
    return seat && view.phase == "split" && view.turn_seat == *seat;
}

// Gives one list per entry, filled only at a stop. If seat 0 splits 7 and 9, then stops, the
// stop's list holds peaks 5 and 7 by index.
std::vector<std::vector<Camp>> camps(const std::vector<protocol::Past>& pasts) {
    std::vector<std::vector<Camp>> out;
    out.reserve(pasts.size());
    std::vector<Camp> running;
    for (const auto& past : pasts) {
        // Added before any skip, so the lists keep the same indexes as the entries.
        auto& given = out.emplace_back();
        if (!past.seat) continue;
        const protocol::Seat s = *past.seat;
        // Climbs left over from another seat's turn can no longer be kept.
        std::erase_if(running, [s](const Camp& camp) { return camp.seat != s; });
        const auto view = read_view(past.state);
        const bool going = view && kept_going(*view, s);
        const auto move = read_move(past.moved);
        if (!move) continue;
        if (std::holds_alternative<Roll>(*move)) {
            // A roll that ends the turn is a storm: the climbers fall.
            if (!going) running.clear();
        } else if (const auto* split = std::get_if<Split>(&*move)) {
            // Peak numbers start at 2; anything lower becomes index 0 instead of wrapping round to
            // a huge one.
            for (const auto p : split->columns) running.push_back({s, p < 2 ? 0u : static_cast<std::size_t>(p - 2)});
        } else if (std::holds_alternative<Stop>(*move)) {
            // A peak climbed twice in the turn, as with a split of 6 and 6, is listed once.
            for (const auto& camp : running)
                if (std::find(given.begin(), given.end(), camp) == given.end()) given.push_back(camp);
            running.clear();
        }
    }
    return out;
}

// Ordered by seat, then by peak; height 0 means no marker and is left out.
std::vector<Placed> placed(const View& view) {
    std::vector<Placed> out;
    for (std::size_t s = 0; s < view.markers.size(); ++s)
        for (std::size_t c = 0; c < PEAKS; ++c)
            if (const auto h = view.markers[s][c]; h != 0) out.push_back({s, c, h});
    return out;
}

}  // namespace crestcount::view
