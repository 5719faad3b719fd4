/*
 * Decides who is on turn after a replay step, from the list if given, else from current_player.
 */
#include "morvane-api/types/replay_steps.h"

#include <algorithm>

namespace morvane_api::types {

bool ReplayStep::is_on_turn(std::string_view id) const {
    if (on_turn) return std::ranges::find(*on_turn, id) != on_turn->end();
    // Without the emptiness test, an empty id would match a step that names no current player.
    return !current_player.empty() && current_player == id;
}

}  // namespace morvane_api::types
