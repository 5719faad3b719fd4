#include "morvane-api/types/friend_and_invite_requests.h"

#include <algorithm>

namespace morvane_api::types {

void apply_asked(AskedFriend answer, std::vector<FriendRequest>& received, std::vector<Friend>& friends,
                 std::vector<FriendRequest>& sent) {
    const std::string& id = answer.request.player.id;
    std::erase_if(received, [&](const FriendRequest& r) { return r.player.id == id; });
    if (answer.friends) friends.push_back(std::move(answer.request.player));
    else sent.insert(sent.begin(), std::move(answer.request));
}

}  // namespace morvane_api::types
