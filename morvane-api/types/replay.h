#pragma once

// How a game went, step by step.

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

}  // namespace morvane_api::types
