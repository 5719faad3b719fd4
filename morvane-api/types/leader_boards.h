#pragma once

// Results over many games: one player's figures per game type. They arrive only as
// the "stats" lists of a profile and of the player's own statistics.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct PlayedStats {
    std::string game_type;
    std::uint32_t played = 0;
    std::uint32_t won = 0;
    std::uint32_t lost = 0;
    std::uint32_t drawn = 0;
    std::uint32_t win_rate = 0;  // whole percent
    std::optional<std::int64_t> best_score;
    bool shared = false;
    bool operator==(const PlayedStats&) const = default;
};

constexpr auto describe(std::type_identity<PlayedStats>) {
    using R = PlayedStats;
    return json::record<R>("PlayedStats", json::required("game_type", &R::game_type),
                           json::defaulted("played", &R::played), json::defaulted("won", &R::won),
                           json::defaulted("lost", &R::lost), json::defaulted("drawn", &R::drawn),
                           json::defaulted("win_rate", &R::win_rate),
                           json::optional_or_absent("best_score", &R::best_score),
                           json::defaulted("shared", &R::shared));
}

}  // namespace morvane_api::types
