#pragma once

// The marks the friends page shows for people who do not play yet: the invited
// person's initial, and the beta invites still waiting for their invitee.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include <QString>

#include "morvane-api/types/beta_invite_records.h"

namespace morvane::friends {

// The first character of an invited address in upper case, every character of it
// where upper case makes several ("ß" gives "SS"); empty for an empty address.
QString initial(std::string_view email);

// The invites still waiting, in their order.
std::vector<std::reference_wrapper<const morvane_api::types::BetaInvite>> waiting(
    std::span<const morvane_api::types::BetaInvite> invites);

// A section heading as drawn: the text in capitals.
inline QString heading_text(const QString& text) { return text.toUpper(); }

}  // namespace morvane::friends
