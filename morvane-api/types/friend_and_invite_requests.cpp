/*
 * Folds server answers into lists the caller already holds, changing them in place.
 */
#include "morvane-api/types/friend_and_invite_requests.h"

#include <algorithm>

namespace morvane_api::types {

void apply_asked(AskedFriend answer, std::vector<FriendRequest>& received, std::vector<Friend>& friends,
                 std::vector<FriendRequest>& sent) {
    // Refers into answer, so the erase has to run before either move below empties the request.
    const std::string& id = answer.request.player.id;
    std::erase_if(received, [&](const FriendRequest& r) { return r.player.id == id; });
    if (answer.friends) friends.push_back(std::move(answer.request.player));
    else sent.insert(sent.begin(), std::move(answer.request));
}

void apply_answered(std::vector<InviteRequest>& listed, const AnsweredInviteRequest& answer) {
    if (answer.closed) {
        std::erase_if(listed, [&](const InviteRequest& r) { return r.number == answer.number; });
        return;
    }
    // An answer without already overwrites what a matching row had with BetaInvite; a number not
    // listed changes nothing.
    for (auto& r : listed)
        if (r.number == answer.number) r.already = answer.already.value_or(Already::BetaInvite);
}

}  // namespace morvane_api::types
