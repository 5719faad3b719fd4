#pragma once

// Outcomes of requests between people: the answer to a friend request the player
// sent, a friend request the player declined, and the answer to an operator's invite
// of a visitor who asked to be let in.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/friend_records.h"
#include "morvane-api/types/friends.h"
#include "morvane-api/types/invitations.h"

namespace morvane_api::types {

struct DeclinedFriendRequest {
    Friend player;
    bool operator==(const DeclinedFriendRequest&) const = default;
};

constexpr auto describe(std::type_identity<DeclinedFriendRequest>) {
    using R = DeclinedFriendRequest;
    return json::record<R>("DeclinedFriendRequest", json::required("player", &R::player));
}

struct AnsweredInviteRequest {
    std::uint64_t number = 0;  // the invite request's number, as listed and as sent
    std::string email;
    bool given = false;
    std::optional<Already> already;
    bool closed = false;
    bool operator==(const AnsweredInviteRequest&) const = default;
};

constexpr auto describe(std::type_identity<AnsweredInviteRequest>) {
    using R = AnsweredInviteRequest;
    return json::record<R>("AnsweredInviteRequest", json::required("number", &R::number),
                           json::defaulted("email", &R::email), json::defaulted("given", &R::given),
                           json::optional_or_absent("already", &R::already), json::defaulted("closed", &R::closed));
}

// Takes the answer into the operators' list of invite requests: a closed request
// leaves it; otherwise the request stays and now has what the answer says the address
// already has, a beta invite when the answer says nothing.
void apply_answered(std::vector<InviteRequest>& listed, const AnsweredInviteRequest& answer);

}  // namespace morvane_api::types

// The friend-request lists hold the declined requests above, so they come after them.
#include "morvane-api/types/friend_requests.h"

namespace morvane_api::types {

struct AskedFriend {
    FriendRequest request;
    bool friends = false;  // false while the request waits for the other player
    bool operator==(const AskedFriend&) const = default;
};

constexpr auto describe(std::type_identity<AskedFriend>) {
    using R = AskedFriend;
    return json::record<R>("AskedFriend", json::required("request", &R::request),
                           json::required("friends", &R::friends));
}

// Takes the answer into the friend circle: every received request from the same
// player goes; a new friend joins the friends, otherwise the request goes first among
// the sent ones.
void apply_asked(AskedFriend answer, std::vector<FriendRequest>& received, std::vector<Friend>& friends,
                 std::vector<FriendRequest>& sent);

}  // namespace morvane_api::types
