#pragma once

// One player's row of the operators' AI usage figures.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/ai_usage_totals.h"

namespace morvane_api::types {

// The totals' keys stand in the row's own object, so the row has no array form.
struct AIUsagePlayer {
    std::string player_id;
    std::string player_code;
    std::string name;
    std::uint64_t games = 0;
    std::vector<std::string> game_types;
    double cap_share = 0;  // share of the AI spending cap
    AIUsageTotals totals;
    bool operator==(const AIUsagePlayer&) const = default;
};

constexpr auto describe(std::type_identity<AIUsagePlayer>) {
    using P = AIUsagePlayer;
    return json::record<P>("AIUsagePlayer", json::defaulted("player_id", &P::player_id),
                           json::defaulted("player_code", &P::player_code), json::with_reader(json::defaulted("name", &P::name), &json::read_name),
                           json::defaulted("games", &P::games), json::defaulted("game_types", &P::game_types),
                           json::defaulted("cap_share", &P::cap_share), json::flatten(&P::totals));
}

}  // namespace morvane_api::types
