#pragma once

// The signed-in player's invite links, the answer to starting the link of a sign-in
// method, and the body that names one request of an admin list by its number.

#include <cstdint>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/invite_link_state.h"

namespace morvane_api::types {

struct InviteLink {
    std::string id;
    std::string url;  // only data here: whoever opens it checks it there
    std::uint32_t uses = 0;
    std::uint32_t used = 0;
    json::Timestamp given_at;
    json::Timestamp expires_at;
    InviteLinkState state = InviteLinkState::Waiting;
    bool operator==(const InviteLink&) const = default;
};

// Where the linking of a sign-in method goes on.
struct LinkStart {
    std::string url;
    bool operator==(const LinkStart&) const = default;
};

struct InviteRequestAnswer {
    std::uint64_t number = 0;
};

void write_json(json::Writer& w, const InviteRequestAnswer& r);

constexpr auto describe(std::type_identity<InviteLink>) {
    return json::record<InviteLink>(
        "InviteLink", json::required("id", &InviteLink::id), json::required("url", &InviteLink::url),
        json::required("uses", &InviteLink::uses), json::defaulted("used", &InviteLink::used),
        json::required("given_at", &InviteLink::given_at), json::required("expires_at", &InviteLink::expires_at),
        json::required("state", &InviteLink::state));
}

constexpr auto describe(std::type_identity<LinkStart>) {
    return json::record<LinkStart>("LinkStart", json::required("url", &LinkStart::url));
}

}  // namespace morvane_api::types
