/*
 * Holds the figures of the statistics report as plain structs, each paired with a describe
 * overload that ties its JSON keys to its members. GameTypeStats holds a list of HouseRuleUse,
 * while ServiceWeek and OriginStats stand on their own here. The overloads also settle what absent
 * input means: a required key must be sent, a defaulted one leaves the member's initial value, and
 * an optional one leaves none. Nothing is computed or cross-checked, so figures that disagree with
 * each other are kept as sent.
 */
#pragma once

// The games side of the operators' statistics report. Shares are fractions of 1;
// none means the server gave no figure.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/service_statistics_records.h"

namespace morvane_api::stats {

struct HouseRuleUse {
    std::string option;  // the house-rule option's key
    std::uint64_t games = 0;
    // None is not the same as 0: an option used in 0 of 40 games has a share of 0.0, and none
    // compares unequal to that.
    std::optional<double> share;
    bool operator==(const HouseRuleUse&) const = default;
};

constexpr auto describe(std::type_identity<HouseRuleUse>) {
    // Only the key must be sent, since a row without it would name no option; a missing count
    // reads as 0.
    return json::record<HouseRuleUse>("HouseRuleUse", json::required("option", &HouseRuleUse::option),
                                      json::defaulted("games", &HouseRuleUse::games),
                                      json::optional_or_absent("share", &HouseRuleUse::share));
}

struct ServiceWeek {
    // Kept as text and not parsed. Comparing two weeks as strings follows the calendar as long as
    // both have this form: "2024-09-30" sorts before "2024-10-07".
    std::string week;  // "YYYY-MM-DD"
    std::uint64_t pairs_who_played = 0;
    std::uint64_t games_started = 0;
    std::uint64_t active_players = 0;
    // An average rather than a share, so it may exceed 1: 30 games by 12 active players give 2.5.
    std::optional<double> games_started_per_active_player;
    std::uint64_t accounts_made = 0;
    std::optional<double> retention_after_1_week;
    std::optional<double> retention_after_4_weeks;
    bool operator==(const ServiceWeek&) const = default;
};

constexpr auto describe(std::type_identity<ServiceWeek>) {
    using W = ServiceWeek;
    return json::record<W>("ServiceWeek", json::required("week", &W::week),
                           json::defaulted("pairs_who_played", &W::pairs_who_played),
                           json::defaulted("games_started", &W::games_started),
                           json::defaulted("active_players", &W::active_players),
                           json::optional_or_absent("games_started_per_active_player",
                                                    &W::games_started_per_active_player),
                           json::defaulted("accounts_made", &W::accounts_made),
                           json::optional_or_absent("retention_after_1_week", &W::retention_after_1_week),
                           json::optional_or_absent("retention_after_4_weeks", &W::retention_after_4_weeks));
}

struct OriginStats {
    std::string came_from;  // "direct", "invite_link", "player_invite", "site_request", ...
    std::string tag;
    std::uint64_t made = 0;
    // None means that no count was given, 0 that nobody stayed, so test it before use.
    std::optional<std::uint64_t> still_playing_after_30_days;
    std::optional<double> retention_after_30_days;
    bool operator==(const OriginStats&) const = default;
};

constexpr auto describe(std::type_identity<OriginStats>) {
    using O = OriginStats;
    return json::record<O>("OriginStats", json::defaulted("came_from", &O::came_from),
                           json::defaulted("tag", &O::tag), json::defaulted("made", &O::made),
                           json::optional_or_absent("still_playing_after_30_days", &O::still_playing_after_30_days),
                           json::optional_or_absent("retention_after_30_days", &O::retention_after_30_days));
}

// The service-wide figures of the period. A missing member is empty; null is refused.
struct GameStats {
    types::GamesNow now;
    types::GamesStarted started;
    types::ComputerUse with_computer;
    bool operator==(const GameStats&) const = default;
};

constexpr auto describe(std::type_identity<GameStats>) {
    return json::record<GameStats>("GameStats", json::defaulted("now", &GameStats::now),
                                   json::defaulted("started", &GameStats::started),
                                   json::defaulted("with_computer", &GameStats::with_computer));
}

struct GameTypeStats {
    types::GamesNow now;
    types::GamesStarted started;
    std::vector<HouseRuleUse> house_rules;
    types::ComputerUse with_computer;
    std::vector<types::GameTypeWeek> weekly;
    bool operator==(const GameTypeStats&) const = default;
};

constexpr auto describe(std::type_identity<GameTypeStats>) {
    using T = GameTypeStats;
    // Null for either list reads as an empty list, while null for the three defaulted members is
    // refused.
    return json::record<T>("GameTypeStats", json::defaulted("now", &T::now), json::defaulted("started", &T::started),
                           json::null_as_empty("house_rules", &T::house_rules),
                           json::defaulted("with_computer", &T::with_computer),
                           json::null_as_empty("weekly", &T::weekly));
}

// By game type identifier; a repeated name keeps the later figures.
using GameTypeStatsMap = json::TextMap<GameTypeStats>;

}  // namespace morvane_api::stats
