#pragma once

// The signed-in player's open friend requests in both directions, and those declined.

#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/friends.h"

namespace morvane_api::types {

struct FriendRequest {
    std::string id;
    Friend player;  // the other player of the request
    std::vector<SharedGame> shared_games;
    bool operator==(const FriendRequest&) const = default;
};

constexpr auto describe(std::type_identity<FriendRequest>) {
    return json::record<FriendRequest>("FriendRequest", json::required("id", &FriendRequest::id),
                                       json::required("player", &FriendRequest::player),
                                       json::defaulted("shared_games", &FriendRequest::shared_games));
}

}  // namespace morvane_api::types
