#pragma once

// The money section: its source notes and dollar amounts.

#include <string>

#include "morvane/admin/sourced.h"

namespace morvane::admin::money {

inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key); }
// "$12.50": two decimals with a point in every language; "under $0.01" for less.
std::string dollars(double amount);

}  // namespace morvane::admin::money
