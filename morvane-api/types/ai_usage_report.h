#pragma once

// The operators' report on the use of the outside AI service behind the computer
// opponents: today, this month and all time, series by day and month, the split by
// character and game type, and the per-player tables.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/ai_usage_days.h"
#include "morvane-api/types/ai_usage_players.h"
#include "morvane-api/types/ai_usage_totals.h"

namespace morvane_api::types {

// Three periods of one table.
struct AIUsagePlayers {
    std::vector<AIUsagePlayer> today;
    std::vector<AIUsagePlayer> month;
    std::vector<AIUsagePlayer> all;
    bool operator==(const AIUsagePlayers&) const = default;
};

struct AIUsage {
    std::uint64_t ceiling = 0;  // the day's ceiling on calls
    double cap_usd = 0;         // what the players' cap shares are measured against
    AIUsageTotals today;
    AIUsageMonth month;
    AIUsageTotals all;
    std::optional<std::string> since;  // the day "all" counts from, as the server writes it
    double move_share = 0;             // the part of all usage that served moves; the rest served chat
    double busiest_cap_share = 0;
    std::vector<AIUsageDay> days;
    std::vector<AIUsageMonth> months;
    std::vector<AIUsageShare> characters;  // keyed by character wire names
    std::vector<AIUsageShare> game_types;  // keyed by game type keys
    AIUsagePlayers players;
    bool operator==(const AIUsage&) const = default;
};

constexpr auto describe(std::type_identity<AIUsagePlayers>) {
    using P = AIUsagePlayers;
    return json::record<P>("AIUsagePlayers", json::defaulted("today", &P::today), json::defaulted("month", &P::month),
                           json::defaulted("all", &P::all));
}

constexpr auto describe(std::type_identity<AIUsage>) {
    using U = AIUsage;
    return json::record<U>(
        "AIUsage", json::defaulted("ceiling", &U::ceiling), json::defaulted("cap_usd", &U::cap_usd),
        json::defaulted("today", &U::today), json::defaulted("month", &U::month), json::defaulted("all", &U::all),
        json::optional_or_absent("since", &U::since), json::defaulted("move_share", &U::move_share),
        json::defaulted("busiest_cap_share", &U::busiest_cap_share), json::defaulted("days", &U::days),
        json::defaulted("months", &U::months), json::defaulted("characters", &U::characters),
        json::defaulted("game_types", &U::game_types), json::defaulted("players", &U::players));
}

}  // namespace morvane_api::types
