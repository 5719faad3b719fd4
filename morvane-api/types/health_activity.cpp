#include "morvane-api/types/health_activity.h"

namespace morvane_api::activity {

std::optional<double> refusal_rate(const GameTypeRefusals& row) {
    // In floating point: the sum of two counts may not fit in 64 bits.
    const double all = static_cast<double>(row.refused) + static_cast<double>(row.moves);
    if (all == 0) return std::nullopt;
    return static_cast<double>(row.refused) / all;
}

}  // namespace morvane_api::activity
