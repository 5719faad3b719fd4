/*
 * Writes the body that names a player as one object with the member player_code.
 */
#include "morvane-api/types/found_players.h"

namespace morvane_api::types {

void write_json(json::Writer& w, const PlayerCodeRequest& r) {
    w.begin_object();
    json::write_field(w, "player_code", r.player_code);
    w.end_object();
}

}  // namespace morvane_api::types
