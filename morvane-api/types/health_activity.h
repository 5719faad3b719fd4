#pragma once

// The operators' view of the service's health: who is online now and, over the last
// 30 days, answers per day, the routes with most errors and refused moves per game
// type. No field is required and none takes null.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/health_figures.h"
#include "morvane-api/types/money_and_health.h"

namespace morvane_api::activity {

struct GameTypeRefusals {
    std::string game_type;  // plain text, not checked against the catalogue
    std::uint64_t refused = 0;  // moves the rules did not allow
    std::uint64_t moves = 0;    // moves accepted
    bool operator==(const GameTypeRefusals&) const = default;
};

struct HealthActivity {
    std::uint64_t online_players = 0;
    std::uint64_t connections = 0;
    std::vector<HealthDay> days;
    std::vector<RouteHealth> routes;
    std::vector<GameTypeRefusals> game_types;
    bool operator==(const HealthActivity&) const = default;
};

constexpr auto describe(std::type_identity<GameTypeRefusals>) {
    using R = GameTypeRefusals;
    return json::record<R>("GameTypeRefusals", json::defaulted("game_type", &R::game_type),
                           json::defaulted("refused", &R::refused), json::defaulted("moves", &R::moves));
}

constexpr auto describe(std::type_identity<HealthActivity>) {
    using R = HealthActivity;
    return json::record<R>("HealthActivity", json::defaulted("online_players", &R::online_players),
                           json::defaulted("connections", &R::connections), json::defaulted("days", &R::days),
                           json::defaulted("routes", &R::routes), json::defaulted("game_types", &R::game_types));
}

// The refusal rate refused / (refused + moves); none when there were no moves at all.
std::optional<double> refusal_rate(const GameTypeRefusals& row);

}  // namespace morvane_api::activity
