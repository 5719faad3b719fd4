#pragma once

// How a game went, step by step.

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/players.h"
#include "morvane-api/types/replay_steps.h"

namespace morvane_api::types {

struct Replay {
    std::vector<PlayerRef> players;
    std::vector<ReplayStep> steps;  // from the start, in the server's order
    bool operator==(const Replay&) const = default;
};

constexpr auto describe(std::type_identity<Replay>) {
    return json::record<Replay>("Replay", json::null_as_empty("players", &Replay::players),
                                json::null_as_empty("steps", &Replay::steps));
}

// A copy of the players in which every deleted one carries `deleted_name` (the
// translated deleted-player name).
std::vector<PlayerRef> with_deleted_name(std::span<const PlayerRef> players, std::string_view deleted_name);

}  // namespace morvane_api::types
