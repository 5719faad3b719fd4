#pragma once

// Results over many games: a high-score board of one game type for one combination of
// start options, and one player's figures per game type (which arrive only as the
// "stats" lists of a profile and of the player's own statistics).

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/high_score_board.h"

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

struct Board {
    std::string game_type;
    json::Json options = json::Json::object();  // option key to chosen value, member order kept
    std::uint32_t minimum_games = 0;             // games needed to be ranked
    std::vector<BoardRow> rows;                  // ranked as the server sent them; never re-sorted
    std::optional<BoardStanding> you;
    bool operator==(const Board&) const = default;
};

constexpr auto describe(std::type_identity<Board>) {
    using R = Board;
    return json::record<R>("Board", json::required("game_type", &R::game_type),
                           json::with_reader(json::null_as_empty("options", &R::options), &json::read_object),
                           json::required("minimum_games", &R::minimum_games), json::null_as_empty("rows", &R::rows),
                           json::optional_or_absent("you", &R::you));
}

}  // namespace morvane_api::types
