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
    return {day(cohort.week),
            {number(count_text(cohort.signed_up)), number(kept(cohort.day_1, cohort.signed_up)),
             number(kept(cohort.day_7, cohort.signed_up)), number(kept(cohort.day_30, cohort.signed_up))}};
}

std::vector<FixedCell> cohort_heads() {
    return {head("admin.activity.signed_up"), head("admin.activity.day_1"), head("admin.activity.day_7"),
            head("admin.activity.day_30")};
}

}  // namespace morvane::admin::activity
