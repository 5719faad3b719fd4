#pragma once

// The operators' figures on the settings, house rules and start options in use, and
// on the clients players use.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/clients_in_use.h"
#include "morvane-api/types/health_figures.h"
#include "morvane-api/types/settings_and_client_use.h"

namespace morvane_api::types {

// Players counted by the client they use, once per kind of client.
struct ClientsInUse {
    std::optional<std::string> recorded_since;  // begins with the day; none while nothing is counted
    std::uint64_t players = 0;
    std::vector<activity::KindInUse> kinds;
    bool operator==(const ClientsInUse&) const = default;
};

constexpr auto describe(std::type_identity<ClientsInUse>) {
    return json::record<ClientsInUse>("ClientsInUse",
                                      json::optional_or_absent("recorded_since", &ClientsInUse::recorded_since),
                                      json::defaulted("players", &ClientsInUse::players),
                                      json::defaulted("kinds", &ClientsInUse::kinds));
}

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
