#pragma once

// The operators' summary of game activity over the last 30 days. No field is
// required, none but the medians takes null, and {} and [] are complete records.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/activity_days.h"
#include "morvane-api/types/player_activity.h"

namespace morvane_api::activity {

// Medians over the games that finished other than by a claim.
struct GameLengths {
    std::uint64_t games = 0;
    std::optional<double> median_moves;
    std::optional<double> median_days;
    bool operator==(const GameLengths&) const = default;
};

// How quickly people answer a turn: a person's move followed by another person's
// next move in the same game.
struct TurnAnswers {
    std::uint64_t answered = 0;
    std::optional<double> median_hours;
    bool operator==(const TurnAnswers&) const = default;
};

struct GameActivity {
    std::vector<GameActivityDay> days;
    std::vector<GameTypeActivity> game_types;
    GameLengths lengths;
    TurnAnswers answers;
    bool operator==(const GameActivity&) const = default;
};

constexpr auto describe(std::type_identity<GameLengths>) {
    using R = GameLengths;
    return json::record<R>("GameLengths", json::defaulted("games", &R::games),
                           json::optional_or_absent("median_moves", &R::median_moves),
                           json::optional_or_absent("median_days", &R::median_days));
}

constexpr auto describe(std::type_identity<TurnAnswers>) {
    using R = TurnAnswers;
    return json::record<R>("TurnAnswers", json::defaulted("answered", &R::answered),
                           json::optional_or_absent("median_hours", &R::median_hours));
}

constexpr auto describe(std::type_identity<GameActivity>) {
    using R = GameActivity;
    return json::record<R>("GameActivity", json::defaulted("days", &R::days),
                           json::defaulted("game_types", &R::game_types), json::defaulted("lengths", &R::lengths),
                           json::defaulted("answers", &R::answers));
}

}  // namespace morvane_api::activity
