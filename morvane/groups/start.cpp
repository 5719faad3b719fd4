/*
 * Turns a group into the starting state of a new game: start_of() gathers the other members, locks
 * the blocked ones and ticks the rest through ticked(), and seats_notice() measures those ticks
 * against a game type.
 */
#include "morvane/groups/start.h"

#include "morvane/texts/app_texts.h"

namespace morvane::groups {

std::string title(const Group& group, std::string_view own_id) {
    return morvane_api::types::group_title(group, own_id);
}

// The parameter is this function's own object, so sorting in place leaves a list the caller copied
// in as it was.
std::vector<Group> ordered(std::vector<Group> groups) {
    morvane_api::types::sort_groups(groups);
    return groups;
}

std::set<std::string> ticked(const std::vector<std::pair<std::string, QString>>& members,
                             const std::set<std::string>& blocked) {
    std::set<std::string> out;
    for (const auto& [id, name] : members)
        if (!blocked.contains(id)) out.insert(id);
    return out;
}

new_game::GroupStart start_of(const Group& group, std::string_view own_id,
                              std::span<const morvane_api::types::BlockedPlayer> blocked) {
    new_game::GroupStart start;
    for (const auto& m : group.members)
        if (m.id != own_id) start.members.emplace_back(m.id, QString::fromStdString(m.name));
    for (const auto& b : blocked) start.locked.insert(b.id);
    // Members and locked must both be filled before this, since the ticks are worked out from
    // them.
    start.ticked = ticked(start.members, start.locked);
    start.title = title(group, own_id);
    return start;
}

std::optional<std::string> seats_notice(const new_game::GroupStart& start, const morvane_api::types::GameType& type) {
    // start_of() leaves the player out of the ticks, hence the 1 added: 5 ticked make 6 players,
    // and a maximum of 4 asks to untick 2.
    const auto players = static_cast<std::int64_t>(start.ticked.size()) + 1;
    if (players > type.max_players)
        return texts::translate("groups.start.untick", {{"count", std::to_string(players - type.max_players)}});
    if (players < type.min_players) return texts::translate_counted("groups.start.tick_more", type.min_players - players);
    return std::nullopt;
}

}  // namespace morvane::groups
