#pragma once

#include <cstdint>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

// The signed-in player's own rank and score on one day's daily board.
struct DailyStanding {
    std::uint32_t rank = 0;
    std::int64_t score = 0;
    bool operator==(const DailyStanding&) const = default;
};

constexpr auto describe(std::type_identity<DailyStanding>) {
    return json::record<DailyStanding>("DailyStanding",
                                       json::required("rank", &DailyStanding::rank),
                                       json::required("score", &DailyStanding::score));
}

}  // namespace morvane_api::types
