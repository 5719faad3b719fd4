/*
 * Turns delete requests on games into what the player is told: a line for the game's row, and the
 * requests that ended between two loads while the game stayed. Watch compares the games of each
 * load with the requests it kept from the load before, then keeps the new ones.
 */
#include "morvane/deletion/deletion.h"

#include <algorithm>

#include "morvane/texts/app_texts.h"

namespace morvane::deletion {

namespace types = morvane_api::types;

std::optional<std::string> note(const types::Game& game, std::string_view me) {
    if (!game.delete_request) return std::nullopt;
    const auto& request = *game.delete_request;
    if (std::ranges::find(request.agreed, me) != request.agreed.end())
        return texts::translate("delete.waiting", {{"agreed", std::to_string(request.agreed.size())},
                                                   {"needed", std::to_string(request.needed)}});
    auto asker = std::ranges::find_if(game.players, [&](const auto& p) { return p.id == request.started_by; });
    // An asker who is not among the players is shown by their raw id.
    const std::string name = asker != game.players.end() ? asker->name : request.started_by;
    return texts::translate("delete.asked", {{"name", name}});
}

std::vector<std::pair<const types::Game*, Ended>> Watch::fetched(std::span<const types::Game* const> games,
                                                                 std::string_view me,
                                                                 const morvane_api::json::Timestamp& now) {
    std::vector<std::pair<const types::Game*, Ended>> ended;
    std::map<std::string, types::DeleteRequest> standing;
    for (const types::Game* game : games) {
        if (game->delete_request) {
            standing.emplace(game->id, *game->delete_request);
            continue;
        }
        if (refused_.contains(game->id)) continue;
        auto old = requests_.find(game->id);
        // Only games in this load are looked up, so a request whose game is gone is dropped
        // without a report.
        if (old == requests_.end()) continue;
        const auto& request = old->second;
        const bool concerned =
            request.started_by == me || std::ranges::find(request.agreed, me) != request.agreed.end();
        if (!concerned) continue;
        // An end time equal to now counts as run out; without an end time the result is
        // TurnedDown.
        ended.emplace_back(game, request.ends_at && *request.ends_at <= now ? Ended::RanOut : Ended::TurnedDown);
    }
    requests_ = std::move(standing);
    // Runs after the swap, so a refusal lasts as long as its request and a later request for the
    // same game is reported again.
    std::erase_if(refused_, [&](const std::string& id) { return !requests_.contains(id); });
    return ended;
}

bool tells_closed(const std::string& game_id, const std::set<std::string>& agreed) { return !agreed.contains(game_id); }

}  // namespace morvane::deletion
