/*
 * Works out who must move in a game and flattens a game map into a list.
 */
#include "morvane-api/types/game.h"

#include <algorithm>

namespace morvane_api::types {

std::vector<std::string_view> Game::players_on_turn() const& {
    if (on_turn) return std::vector<std::string_view>(on_turn->begin(), on_turn->end());
    if (!current_player.empty()) return {current_player};
    return {};
}

// An empty id matches only if on_turn itself lists one, since an empty current_player yields no
// ids.
bool Game::is_on_turn(std::string_view player_id) const {
    const auto ids = players_on_turn();
    return std::ranges::find(ids, player_id) != ids.end();
}

std::vector<Game> games_of(GameMap map) {
    std::vector<Game> games;
    games.reserve(map.size());
    for (auto& [name, game] : map) games.push_back(std::move(game));
    return games;
}

}  // namespace morvane_api::types
