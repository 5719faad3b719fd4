/*
 * Titles and orders groups, and writes the body that starts one.
 */
#include "morvane-api/types/groups.h"

#include <algorithm>

namespace morvane_api::types {

std::string group_title(const Group& group, std::string_view signed_in_id) {
    if (!group.name.empty()) return group.name;
    std::string title;
    for (const auto& m : group.members) {
        if (m.id == signed_in_id) continue;
        if (!title.empty()) title += ", ";
        title += m.name;
    }
    // Empty when there is no member besides the signed-in player.
    return title;
}

void sort_groups(std::vector<Group>& groups) {
    std::ranges::stable_sort(groups, [](const Group& a, const Group& b) {
        // Two groups without messages give false both ways, so they tie and the stable sort keeps
        // their order.
        if (!b.last_message_at) return a.last_message_at.has_value();
        return a.last_message_at && *a.last_message_at > *b.last_message_at;
    });
}

void write_json(json::Writer& w, const StartGroupRequest& r) {
    w.begin_object();
    json::write_field(w, "player_ids", r.player_ids);
    if (!r.name.empty()) json::write_field(w, "name", r.name);
    w.end_object();
}

}  // namespace morvane_api::types
