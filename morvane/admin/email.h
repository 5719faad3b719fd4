#pragma once

// The e-mail section: its source notes and the figures of recorded events.

#include <cstdint>
#include <optional>
#include <string>

#include "morvane/admin/sourced.h"
#include "morvane/admin/tiles.h"

namespace morvane::admin::email {

inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key); }
// A figure of recorded events; without a total the webhook is not set up.
Tile recorded(std::optional<std::uint64_t> total, std::uint64_t last_30_days, std::string label);

}  // namespace morvane::admin::email
