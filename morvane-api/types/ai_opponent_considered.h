#pragma once

// One candidate move that a computer opponent weighed before it moved.

#include <optional>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct AIOpponentConsidered {
    json::Json move;  // the game's own move value; null is a move like any other
    std::optional<double> score;
    // move compares with nlohmann's ==; the chosen candidate is found with json::same_json
    bool operator==(const AIOpponentConsidered&) const = default;
};

constexpr auto describe(std::type_identity<AIOpponentConsidered>) {
    return json::record<AIOpponentConsidered>("AIOpponentConsidered",
                                              json::required("move", &AIOpponentConsidered::move),
                                              json::optional_or_absent("score", &AIOpponentConsidered::score));
}

}  // namespace morvane_api::types
