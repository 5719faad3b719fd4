/*
 * Turns a chat's games into timeline dividers; a list of none or one gives an empty result.
 */
#include "morvane-api/types/chat_game.h"

namespace morvane_api::types {

std::vector<ChatGameDivider> game_dividers(std::span<const ChatGame> games) {
    std::vector<ChatGameDivider> out;
    for (std::size_t i = 1; i < games.size(); ++i) out.push_back({games[i].after, games[i].started_at});
    return out;
}

}  // namespace morvane_api::types
