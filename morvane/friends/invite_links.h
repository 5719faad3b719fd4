#pragma once

// The player's invite links: which still wait, and the status line a link shows.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/invite_links.h"

namespace morvane::invite_links {

using morvane_api::json::Timestamp;
using morvane_api::types::InviteLink;

// No more links are made while this many wait.
inline constexpr std::size_t MOST_WAITING = 3;
// A link admits 1 to 8 people.
inline constexpr std::uint32_t FEWEST_USES = 1;
inline constexpr std::uint32_t MOST_USES = 8;

// The links still waiting, in their order.
std::vector<std::reference_wrapper<const InviteLink>> waiting(std::span<const InviteLink> links);
// "3 days left", "1 day left", or "Less than a day left" (also once expired).
std::string left_text(const Timestamp& expires, const Timestamp& now);
// "1 of 3 used · 2 days left".
std::string status(const InviteLink& link, const Timestamp& now);

// The people buttons' steps, kept within 1 to 8.
inline std::uint32_t fewer(std::uint32_t uses) { return std::min(std::max(uses, 2u) - 1, MOST_USES); }
inline std::uint32_t more(std::uint32_t uses) { return uses < MOST_USES - 1 ? uses + 1 : MOST_USES; }

}  // namespace morvane::invite_links
