#pragma once

// The steps of a game's replay: after each move, the game's state and who is on turn.
// No field is required, so {} and [] read as a step of defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct ReplayMove {
    std::string move_type;
    json::Json data;  // in the game's own form, null included
    bool operator==(const ReplayMove&) const = default;
};

struct ReplayStep {
    std::uint32_t number = 0;
    std::uint64_t sequence = 0;
    std::string player_id;
    std::optional<ReplayMove> move;
    json::Json state;  // handed to the game's table unchanged; null when absent
    std::string current_player;
    // A list given, even an empty one, decides alone who is on turn.
    std::optional<std::vector<std::string>> on_turn;

    // Whether the player with this id is on turn after the step, comparing ids byte
    // for byte.
    bool is_on_turn(std::string_view player_id) const;

    // Json members compare with nlohmann's ==, which is enough for tests.
    bool operator==(const ReplayStep&) const = default;
};

constexpr auto describe(std::type_identity<ReplayMove>) {
    using R = ReplayMove;
    return json::record<R>("ReplayMove", json::defaulted("move_type", &R::move_type),
                           json::defaulted("data", &R::data));
}

constexpr auto describe(std::type_identity<ReplayStep>) {
    using R = ReplayStep;
    return json::record<R>("ReplayStep", json::defaulted("number", &R::number),
                           json::defaulted("sequence", &R::sequence), json::defaulted("player_id", &R::player_id),
                           json::optional_or_absent("move", &R::move), json::defaulted("state", &R::state),
                           json::defaulted("current_player", &R::current_player),
                           json::optional_or_absent("on_turn", &R::on_turn));
}

}  // namespace morvane_api::types
