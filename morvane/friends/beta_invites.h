#pragma once

// The player's e-mail invitations as the friends page keeps them: how the list
// changes with the server's answers, which invitations are still being e-mailed, the
// status a waiting one shows, the invitation text, and the one event every failed
// request of the page ends in.

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QMetaType>

#include "morvane-api/client/error.h"
#include "morvane-api/types/beta_invite_records.h"

namespace morvane::beta_invites {

using morvane_api::types::BetaInvite;

// A request of the friends page (or its add-friend box) failed; the error is as the
// client gave it. The shell shows its text unless the error ends the sign-in.
struct Failed {
    morvane_api::client::Error error = morvane_api::client::Error::Cancelled{};
};

// The new invite first, then the old ones of other ids, in their order.
std::vector<BetaInvite> given(std::span<const BetaInvite> invites, const BetaInvite& fresh);
// Every invite of the changed one's id replaced by it; the others stay in place.
std::vector<BetaInvite> replaced(std::span<const BetaInvite> invites, const BetaInvite& changed);
// The invites of other ids.
std::vector<BetaInvite> withdrawn(std::span<const BetaInvite> invites, std::string_view id);
// The ids of `sending` whose invite is listed and not e-mailed yet.
std::set<std::string> still_sending(const std::set<std::string>& sending, std::span<const BetaInvite> invites);
// The key of a waiting invite's e-mail status; none once the invitee joined.
std::optional<std::string_view> status_key(const BetaInvite& invite, const std::set<std::string>& sending);
// The invitation text to copy, naming the service's download page.
std::string message();
// That download page.
std::string download_page();

}  // namespace morvane::beta_invites

Q_DECLARE_METATYPE(morvane::beta_invites::Failed)
