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

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "morvane-api/types/settings_and_client_use.h"
#include "morvane-kit/settings/definitions.h"

namespace morvane::admin::settings_use {

// The app settings the changed-from-default card walks, in their groups' order.
std::span<const morvane_kit::settings::Setting> app_settings();
// The label key of an app-wide choice or switch and the players who stored another
// value than its default; nothing for the language, a game's own setting or any
// other kind.
std::optional<std::pair<std::string_view, std::uint64_t>> changed_count(
    const morvane_kit::settings::Setting& setting, std::span<const morvane_api::activity::SettingUse> settings);

}  // namespace morvane::admin::settings_use
