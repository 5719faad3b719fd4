#pragma once

// The row lists the statistics sections take from the loaded records: the day labels
// of a record's days, the health section's route and refusal rows, and the rows of the
// operating systems of one kind of client.

#include <span>
#include <string>
#include <vector>

#include "morvane-api/types/clients_in_use.h"
#include "morvane-api/types/health_activity.h"
#include "morvane/admin/shares.h"
#include "morvane/admin/tables.h"

namespace morvane::admin {

// Each row's `day`, in row order.
template <class Days>
std::vector<std::string> day_labels(const Days& days) {
    std::vector<std::string> out;
    out.reserve(days.size());
    for (const auto& d : days) out.push_back(d.day);
    return out;
}

std::vector<ShareRow> route_rows(const morvane_api::activity::HealthActivity& health);
std::vector<ShareRow> refusal_rows(const morvane_api::activity::HealthActivity& health, std::span<const Known> known);

// Each system's share of the kind's players; a kind with no players shows the dash.
std::vector<ShareRow> os_rows(const morvane_api::activity::KindInUse& kind);

}  // namespace morvane::admin
