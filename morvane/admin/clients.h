#pragma once

// The clients section: its source notes, system names and the counting clause.

#include <optional>
#include <string>
#include <string_view>

#include "morvane/admin/sourced.h"

namespace morvane::admin::clients {

inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key); }
// The system's display name; codes the client does not know depend on the kind.
std::string os_name(std::string_view code, std::string_view kind);
// "counting since 1 December", or "not counted yet" without a usable date.
std::string counting(const std::optional<std::string>& recorded_since);
// "6 January 2025" from a timestamp text beginning with its date; any other text
// unchanged.
std::string seen_date(std::string_view text);

}  // namespace morvane::admin::clients
