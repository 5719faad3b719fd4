#include "morvane/admin/strangers.h"

#include "morvane/admin/counting.h"

namespace morvane::admin::strangers {

std::string counting(const std::optional<std::string>& recorded_since) {
    return counting_clause(recorded_since, "admin.strangers.counting_since", "admin.strangers.not_counted_yet");
}

std::vector<std::optional<double>> counted_from(std::span<const morvane_api::activity::StrangerDay> days,
                                                const std::optional<std::string>& recorded_since,
                                                const Picker& pick) {
    const auto start = counting_day(recorded_since);
    std::vector<std::optional<double>> values;
    values.reserve(days.size());
    for (const auto& d : days) {
        // Dates written YYYY-MM-DD order as texts.
        if (start && pick && std::string_view(d.day) >= *start) values.push_back(static_cast<double>(pick(d)));
        else values.push_back(std::nullopt);
    }
    return values;
}

}  // namespace morvane::admin::strangers
