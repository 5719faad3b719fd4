#pragma once

// A beta invite as the player who gave it sees it. It is read as a record of its own
// (the list of the player's invites) and from the keys of a given invite, which stand
// beside the given invite's own key in one object; there the state is read from a
// buffered value, which beta_invites.h takes care of.

#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/types/beta_invites.h"

namespace morvane_api::types {

struct BetaInvite {
    std::string id;  // invites are matched by it
    std::string email;
    BetaInviteState state = BetaInviteState::Waiting;
    bool emailed = false;
    bool operator==(const BetaInvite&) const = default;
};

constexpr auto describe(std::type_identity<BetaInvite>) {
    using R = BetaInvite;
    return json::record<R>("BetaInvite", json::required("id", &R::id), json::required("email", &R::email),
                           json::required("state", &R::state), json::defaulted("emailed", &R::emailed));
}

}  // namespace morvane_api::types
