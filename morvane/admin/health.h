#pragma once

// The health section: its source notes, rates and the rows of refusals and errors.

#include <optional>
#include <span>
#include <string>

#include "morvane-api/types/health_activity.h"
#include "morvane-api/types/health_figures.h"
#include "morvane/admin/shares.h"
#include "morvane/admin/sourced.h"
#include "morvane/admin/tables.h"

namespace morvane::admin::health {

inline Sourced sourced(std::string id, std::string_view key) { return admin::sourced(std::move(id), key); }
// "2.5%" with one decimal below 10 %, "<0.1%" for the smallest, whole percents else.
std::string rate(std::optional<double> ratio);
ShareRow refusal_row(const morvane_api::activity::GameTypeRefusals& row, std::span<const Known> known);
ShareRow route_row(const morvane_api::activity::RouteHealth& row);

}  // namespace morvane::admin::health
