#pragma once

// Rows of the operators' pages of settings and clients in use. Every field has a
// default and none takes null; texts are carried as sent, never checked against a
// list of known values.

#include <cstdint>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::activity {

// How many players chose one value of one setting.
struct SettingUse {
    std::string scope;  // "app", or the game type whose settings hold it
    std::string key;
    std::string value;
    std::uint64_t players = 0;
    bool operator==(const SettingUse&) const = default;
};

// How many games of the last 30 days started with one value of one start option.
struct StartOptionUse {
    std::string game_type;
    std::string option;
    std::string value;
    std::uint64_t games = 0;
    bool operator==(const StartOptionUse&) const = default;
};

// How many players' clients of one kind named one operating system.
struct OsInUse {
    std::string os;
    std::uint64_t players = 0;
    bool operator==(const OsInUse&) const = default;
};

constexpr auto describe(std::type_identity<SettingUse>) {
    using R = SettingUse;
    return json::record<R>("SettingUse", json::defaulted("scope", &R::scope), json::defaulted("key", &R::key),
                           json::defaulted("value", &R::value), json::defaulted("players", &R::players));
}

constexpr auto describe(std::type_identity<StartOptionUse>) {
    using R = StartOptionUse;
    return json::record<R>("StartOptionUse", json::defaulted("game_type", &R::game_type),
                           json::defaulted("option", &R::option), json::defaulted("value", &R::value),
                           json::defaulted("games", &R::games));
}

constexpr auto describe(std::type_identity<OsInUse>) {
    using R = OsInUse;
    return json::record<R>("OsInUse", json::defaulted("os", &R::os), json::defaulted("players", &R::players));
}

}  // namespace morvane_api::activity
