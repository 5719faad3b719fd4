#pragma once

// The settings-use section: its source notes and setting names.

#include <string>
#include <string_view>

#include "morvane/admin/sourced.h"

namespace morvane::admin::settings_use {

inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key); }
// The app's text of the key, else the kit's, else the key.
std::string setting_label(std::string_view key);

}  // namespace morvane::admin::settings_use
