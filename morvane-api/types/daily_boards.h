#pragma once

// The board of one game type's daily puzzle for one day.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/daily_standing.h"
#include "morvane-api/types/players.h"

namespace morvane_api::types {

struct DailyBoardRow {
    std::uint32_t rank = 0;  // as the server gives it; never recomputed
    PlayerRef player;
    std::int64_t score = 0;
    bool operator==(const DailyBoardRow&) const = default;
};

struct DailyBoard {
    std::string game_type;
    std::string day;  // any text is accepted; the page heads the board with the day it asked for
    bool today = false;
    std::uint32_t solved = 0;
    std::vector<DailyBoardRow> rows;  // in the server's order
    std::optional<DailyStanding> you;
    bool operator==(const DailyBoard&) const = default;
};

constexpr auto describe(std::type_identity<DailyBoardRow>) {
    using R = DailyBoardRow;
    return json::record<R>("DailyBoardRow", json::required("rank", &R::rank), json::required("player", &R::player),
                           json::required("score", &R::score));
}

constexpr auto describe(std::type_identity<DailyBoard>) {
    using R = DailyBoard;
    return json::record<R>("DailyBoard", json::required("game_type", &R::game_type), json::required("day", &R::day),
                           json::defaulted("today", &R::today), json::defaulted("solved", &R::solved),
                           json::null_as_empty("rows", &R::rows), json::optional_or_absent("you", &R::you));
}

}  // namespace morvane_api::types
