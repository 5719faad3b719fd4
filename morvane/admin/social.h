#pragma once

// The social section: its source notes.

#include <string>

#include "morvane/admin/sourced.h"

namespace morvane::admin::social {

inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key); }

}  // namespace morvane::admin::social
