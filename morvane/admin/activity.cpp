#include "morvane/admin/activity.h"

#include "morvane/admin/numbers.h"
#include "morvane/admin/tiles.h"

namespace morvane::admin::activity {

std::string kept(std::optional<std::uint64_t> count, std::uint64_t accounts) {
    if (!count) return std::string(DASH);
    if (accounts == 0) return count_text(*count);
    const double share = static_cast<double>(*count) / static_cast<double>(accounts) * 100.0;
    return std::to_string(rounded(share)) + "% (" + count_text(*count) + ")";
}

CohortRow cohort_row(const morvane_api::activity::ActivityCohort& cohort) {
    return {day(cohort.week), count_text(cohort.signed_up), kept(cohort.day_1, cohort.signed_up),
            kept(cohort.day_7, cohort.signed_up), kept(cohort.day_30, cohort.signed_up)};
}

}  // namespace morvane::admin::activity
