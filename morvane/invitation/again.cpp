/*
 * Searches a list of games for an invitation to play the shown game again, and returns the new
 * game with its asker's name.
 */
#include "morvane/invitation/again.h"

#include <algorithm>

namespace morvane::invitation {

std::optional<Again> asked_again(std::span<const morvane_api::types::Game> games, std::string_view shown,
                                 std::string_view me) {
    for (const auto& game : games) {
        // The null test comes first because the second test dereferences the invitation.
        if (!game.invitation || !morvane_api::types::is_play_again(*game.invitation, shown, me)) continue;
        const auto& by = game.invitation->started_by;
        auto asker = std::ranges::find_if(game.players, [&](const auto& p) { return p.id == by; });
        return Again{game.id, game.game_type, asker != game.players.end() ? asker->name : by};
    }
    return std::nullopt;
}

}  // namespace morvane::invitation
