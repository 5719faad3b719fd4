#pragma once

// The games section: its source notes and durations (the strangers section writes
// its waits with them too).

#include <optional>
#include <string>

#include "morvane/admin/sourced.h"

namespace morvane::admin::games {

inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key); }
std::string days(std::optional<double> days);
// Minutes below an hour, hours below two days, days from there.
std::string hours(std::optional<double> hours);

}  // namespace morvane::admin::games
