#pragma once

// The day's puzzle of a game type played alone, and the running total of a player's
// scores in one game type with one set of options.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct Daily {
    std::string game_type;
    std::string day;
    std::optional<std::string> game_id;  // once the player has started the day's game
    bool operator==(const Daily&) const = default;
};

struct RunningTotal {
    std::string game_type;
    json::Json options = json::Json::object();  // in the order sent
    std::int64_t total = 0;
    std::uint32_t games = 0;
    double average = 0;
    bool has_board = false;
    bool operator==(const RunningTotal&) const = default;
};

constexpr auto describe(std::type_identity<Daily>) {
    return json::record<Daily>("Daily", json::required("game_type", &Daily::game_type),
                               json::required("day", &Daily::day), json::optional_or_absent("game_id", &Daily::game_id));
}

constexpr auto describe(std::type_identity<RunningTotal>) {
    using T = RunningTotal;
    return json::record<T>("RunningTotal", json::required("game_type", &T::game_type),
                           json::with_reader(json::null_as_empty("options", &T::options), &json::read_object),
                           json::required("total", &T::total), json::required("games", &T::games),
                           json::required("average", &T::average), json::defaulted("has_board", &T::has_board));
}

}  // namespace morvane_api::types
