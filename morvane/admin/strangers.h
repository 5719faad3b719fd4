#pragma once

// The strangers section: its source notes, counting clause and chart values.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "morvane-api/types/activity_days.h"
#include "morvane/admin/sourced.h"

namespace morvane::admin::strangers {

inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key); }
std::string counting(const std::optional<std::string>& recorded_since);
using Picker = std::function<std::uint64_t(const morvane_api::activity::StrangerDay&)>;
// One value per day: the picked count from the day counting began, absent before it
// and for every day when it has not begun.
std::vector<std::optional<double>> counted_from(std::span<const morvane_api::activity::StrangerDay> days,
                                                const std::optional<std::string>& recorded_since,
                                                const Picker& pick);

}  // namespace morvane::admin::strangers
