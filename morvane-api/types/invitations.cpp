/*
 * Decides whether a pending invitation or deletion still waits for a given player.
 */
#include "morvane-api/types/invitations.h"

#include <algorithm>

namespace morvane_api::types {

namespace {

bool listed(const std::vector<std::string>& ids, std::string_view id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

bool awaits_answer_from(const Invitation& invitation, std::string_view player_id) {
    return invitation.started_by != player_id && !listed(invitation.accepted, player_id);
}

bool is_play_again(const Invitation& invitation, std::string_view finished_game_id, std::string_view player_id) {
    // The test of follows must come first: dereferencing an empty optional is undefined.
    return invitation.follows && *invitation.follows == finished_game_id && awaits_answer_from(invitation, player_id);
}

bool awaits_agreement_from(const DeleteRequest& request, std::string_view player_id) {
    // Whoever started the request counts as asked too, until agreed lists them.
    return !listed(request.agreed, player_id);
}

}  // namespace morvane_api::types
