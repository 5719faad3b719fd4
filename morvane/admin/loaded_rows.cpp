/*
 * Turns loaded health and client records into share rows, one row per record and in the records'
 * order; routes and refusals are worded by the health helpers, while operating system shares are
 * divided out here.
 */
#include "morvane/admin/loaded_rows.h"

#include "morvane/admin/clients.h"
#include "morvane/admin/health.h"

namespace morvane::admin {

std::vector<ShareRow> route_rows(const morvane_api::activity::HealthActivity& health) {
    std::vector<ShareRow> out;
    for (const auto& r : health.routes) out.push_back(health::route_row(r));
    return out;
}

std::vector<ShareRow> refusal_rows(const morvane_api::activity::HealthActivity& health, std::span<const Known> known) {
    std::vector<ShareRow> out;
    for (const auto& r : health.game_types) out.push_back(health::refusal_row(r, known));
    return out;
}

std::vector<ShareRow> os_rows(const morvane_api::activity::KindInUse& kind) {
    std::vector<ShareRow> out;
    // Guards the division below: 3 of 12 players gives 0.25, while zero players gives no share at
    // all.
    const bool known = kind.players != 0;
    for (const auto& s : kind.systems) {
        const std::optional<double> share =
            known ? std::optional<double>(double(s.players) / double(kind.players)) : std::nullopt;
        out.push_back(share_row(clients::os_name(s.os, kind.kind), share));
    }
    return out;
}

}  // namespace morvane::admin
