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

// Defined beside the answer to a sent request, which holds a FriendRequest: the two
// headers include each other, so the list below holds it incomplete until then.
struct DeclinedFriendRequest;

struct FriendRequests {
    std::vector<FriendRequest> received;
    std::vector<FriendRequest> sent;  // waiting for the other player
    std::vector<DeclinedFriendRequest> declined;
    bool operator==(const FriendRequests&) const;
};

constexpr auto describe(std::type_identity<FriendRequests>) {
    using R = FriendRequests;
    return json::record<R>("FriendRequests", json::defaulted("received", &R::received),
                           json::defaulted("sent", &R::sent), json::defaulted("declined", &R::declined));
}

}  // namespace morvane_api::types

#include "morvane-api/types/friend_and_invite_requests.h"

inline bool morvane_api::types::FriendRequests::operator==(const FriendRequests&) const = default;
