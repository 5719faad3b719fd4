/*
 * Groups one period's figures into a single record and describes how it is read from JSON. Stats
 * nests AccountStats with the game, week and origin records. Each describe overload is picked by
 * its type_identity tag and ties JSON member names to fields, so a field added to a struct also
 * needs an entry there.
 */
#pragma once

// The service's figures for one period, as the operators' statistics page shows them.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/game_statistics.h"

namespace morvane_api::stats {

struct AccountStats {
    std::uint64_t total = 0;
    std::uint64_t new_accounts = 0;  // "new": made in the period
    std::uint64_t active_players = 0;
    std::uint64_t beta_invites_waiting = 0;
    std::uint64_t beta_invites_joined = 0;
    bool operator==(const AccountStats&) const = default;
};

struct Stats {
    std::string period;
    GameStats service;
    json::TextMap<GameTypeStats> game_types;  // by game type text
    AccountStats accounts;
    std::vector<ServiceWeek> weekly;
    std::vector<OriginStats> by_origin;
    // Lists compare element by element in order, so the same weeks in a different order are
    // unequal.
    bool operator==(const Stats&) const = default;
};

constexpr auto describe(std::type_identity<AccountStats>) {
    using A = AccountStats;
    // "new" is a C++ keyword and can't name a field, so the JSON name differs from new_accounts
    // here.
    return json::record<A>("AccountStats", json::defaulted("total", &A::total), json::defaulted("new", &A::new_accounts),
                           json::defaulted("active_players", &A::active_players),
                           json::defaulted("beta_invites_waiting", &A::beta_invites_waiting),
                           json::defaulted("beta_invites_joined", &A::beta_invites_joined));
}

constexpr auto describe(std::type_identity<Stats>) {
    // A defaulted member may be missing but not null; the map and the two lists also take null, as
    // empty.
    return json::record<Stats>("Stats", json::defaulted("period", &Stats::period),
                               json::defaulted("service", &Stats::service),
                               json::null_as_empty("game_types", &Stats::game_types),
                               json::defaulted("accounts", &Stats::accounts),
                               json::null_as_empty("weekly", &Stats::weekly),
                               json::null_as_empty("by_origin", &Stats::by_origin));
}

}  // namespace morvane_api::stats
