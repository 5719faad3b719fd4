#pragma once

// The signed-in player's social circle as last loaded: what the five circle
// requests answer. The shell owns it and hands copies to the screens.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "morvane-api/types/blocked_players.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/friend_and_invite_requests.h"
#include "morvane-api/types/friend_requests.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/groups.h"

namespace morvane::friends {

struct Circle {
    std::vector<morvane_api::types::Friend> friends;
    std::vector<morvane_api::types::FormerFriend> former;
    std::vector<morvane_api::types::Group> groups;
    std::vector<morvane_api::types::BlockedPlayer> blocked;  // each starts with the blocked id
    morvane_api::types::FriendRequests requests;
    // Why the last load failed, in the player's language; the lists are those of the
    // last load that worked. None once one has.
    std::optional<std::string> failure;
    bool operator==(const Circle&) const = default;
};

// The online players the player may see: blocked players are left out.
inline std::set<std::string> visible_online(const std::set<std::string>& online, const Circle& circle) {
    std::set<std::string> out = online;
    for (const auto& b : circle.blocked) out.erase(b.id);
    return out;
}

}  // namespace morvane::friends
