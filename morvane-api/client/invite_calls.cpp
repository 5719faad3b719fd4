/*
 * Builds the GET calls for beta invites and for the admin views of invites, putting their
 * arguments into the query string.
 */
#include "morvane-api/client/client.h"
#include "morvane-api/types/beta_invite_records.h"
#include "morvane-api/types/invite_summary.h"
#include "morvane-api/types/invite_tree_records.h"

namespace morvane_api::client {

Call<Result<std::vector<types::BetaInvite>>> Client::beta_invites() const {
    return get<std::vector<types::BetaInvite>>("/beta-invites");
}

Call<Result<invites::InvitePlace>> Client::admin_invite_place(std::optional<std::string_view> player_code) const {
    // Absent and empty differ: an empty code still asks with an empty value.
    if (!player_code) return get<invites::InvitePlace>("/admin/invites");
    return get<invites::InvitePlace>("/admin/invites?player_code=" + encode(*player_code));
}

Call<Result<invites::InviteSummary>> Client::admin_invite_summary(std::uint32_t top) const {
    // Decimal digits need no encoding, unlike the free text of the search below.
    return get<invites::InviteSummary>("/admin/invites/summary?top=" + std::to_string(top));
}

Call<Result<std::vector<invites::InviteFound>>> Client::admin_invite_search(std::string_view query) const {
    // An empty query is not held back here; the request still goes out.
    return get<std::vector<invites::InviteFound>>("/admin/invites/search?q=" + encode(query));
}

}  // namespace morvane_api::client
