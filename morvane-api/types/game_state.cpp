/*
 * Tests one player id against the turn fields of a game's state.
 */
#include "morvane-api/types/game_state.h"

#include <algorithm>

namespace morvane_api::types {

bool GameState::is_on_turn(std::string_view player_id) const {
    if (on_turn) return std::ranges::find(*on_turn, player_id) != on_turn->end();
    // Without the empty check, an empty player_id would match a state that names nobody.
    return !current_player.empty() && current_player == player_id;
}

}  // namespace morvane_api::types
