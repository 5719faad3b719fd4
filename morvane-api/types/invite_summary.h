#pragma once

// The operators' summary of the invitation trees, and the body that creates an invite
// link.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/invite_tree.h"
#include "morvane-api/types/invite_tree_records.h"

namespace morvane_api::invites {

// The top lists are flat: each node counts its tree below it instead of holding it.
struct InviteSummary {
    std::uint64_t players = 0;
    std::uint64_t admins = 0;
    std::vector<InviteGeneration> generations;  // generation 0 are the tops
    std::vector<InviteOrigin> no_inviter;
    std::vector<InviteNode> top_by_direct;
    std::vector<InviteNode> top_by_total;
    bool operator==(const InviteSummary&) const = default;
};

constexpr auto describe(std::type_identity<InviteSummary>) {
    using S = InviteSummary;
    return json::record<S>("InviteSummary", json::defaulted("players", &S::players),
                           json::defaulted("admins", &S::admins), json::defaulted("generations", &S::generations),
                           json::defaulted("no_inviter", &S::no_inviter),
                           json::defaulted("top_by_direct", &S::top_by_direct),
                           json::defaulted("top_by_total", &S::top_by_total));
}

}  // namespace morvane_api::invites

namespace morvane_api::types {

struct InviteLinkRequest {
    std::uint32_t uses = 0;  // how many people may join with the link
};

inline void write_json(json::Writer& w, const InviteLinkRequest& r) {
    w.begin_object();
    json::write_field(w, "uses", r.uses);
    w.end_object();
}

}  // namespace morvane_api::types
