#pragma once

// What a game row and the game screen share about a pending invitation: the replies
// the player is offered, their labels, and the line that tells where it stands.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/types/game.h"
#include "morvane-api/types/invitations.h"
#include "morvane/invitation/reply.h"

namespace morvane::invitation {

// The starter withdraws (also when listed as accepted); one who accepted declines; the
// others accept or decline.
std::vector<Reply> replies(const morvane_api::types::Invitation& invitation, std::string_view me);
// "invitation.accept", "invitation.decline", "invitation.withdraw".
const char* label_key(Reply reply);
// The request's path under the game: "invitation/accept" and so on.
const char* action(Reply reply);

// "%{name} invites you to play", or for the starter and those who accepted how many
// persons accepted of all; the house-rules forms when the invitation has house rules.
// A starter no player has is named by id.
std::string note(const morvane_api::types::Invitation& invitation,
                 std::span<const morvane_api::types::PlayerRef> players, std::string_view me);

}  // namespace morvane::invitation
