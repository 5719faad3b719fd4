#pragma once

// The activity section: its source notes, retention texts and the weekly cohort rows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "morvane-api/types/player_activity.h"
#include "morvane/admin/sourced.h"

namespace morvane::admin::activity {

// The activity member hands back the hoverable element itself: its caller places it.
inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key, false); }
// "40% (12)": of the accounts, those that came back; the count alone without accounts.
std::string kept(std::optional<std::uint64_t> count, std::uint64_t accounts);
struct CohortRow {
    std::string week;  // the day label of the week's Monday
    std::vector<FixedCell> cells;  // joined, then kept on day 1, 7 and 30
};
CohortRow cohort_row(const morvane_api::activity::ActivityCohort& cohort);
// The head cells over the cohort rows.
std::vector<FixedCell> cohort_heads();

}  // namespace morvane::admin::activity
