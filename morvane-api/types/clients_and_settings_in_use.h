#pragma once

// The operators' figures on the settings, house rules and start options in use, and
// on the clients players use.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/health_figures.h"
#include "morvane-api/types/settings_and_client_use.h"

namespace morvane_api::types {

struct SettingsInUse {
    std::uint64_t people = 0;  // the base of every share the page shows
    std::uint64_t game_emails = 0;
    std::vector<activity::SettingUse> settings;
    std::vector<activity::HouseRuleOn> house_rules;
    std::vector<activity::StartOptionUse> start_options;
    bool operator==(const SettingsInUse&) const = default;
};

constexpr auto describe(std::type_identity<SettingsInUse>) {
    using S = SettingsInUse;
    return json::record<S>("SettingsInUse", json::defaulted("people", &S::people),
                           json::defaulted("game_emails", &S::game_emails), json::defaulted("settings", &S::settings),
                           json::defaulted("house_rules", &S::house_rules),
                           json::defaulted("start_options", &S::start_options));
}

}  // namespace morvane_api::types
