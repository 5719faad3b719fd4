#pragma once

// What starting a game with a group needs of the group: its title, the groups in the
// order the friends page lists them, who is ticked at first, and what the seats box
// says when the ticked count does not fit the picked type. The chat's rules for
// groups (names, lines, who can be added) stand beside these in the same namespace.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <span>

#include <QString>

#include "morvane-api/types/blocked_players.h"
#include "morvane-api/types/game_type.h"
#include "morvane-api/types/groups.h"
#include "morvane/new_game/new_game.h"

namespace morvane::groups {

using morvane_api::types::Group;

// The name, else the other members' names joined by ", "; empty when the player is
// the only member.
std::string title(const Group& group, std::string_view own_id);
// A copy sorted latest message first; groups without one after, in the server's order.
std::vector<Group> ordered(std::vector<Group> groups);
// Every member's id but the blocked ones'.
std::set<std::string> ticked(const std::vector<std::pair<std::string, QString>>& members,
                             const std::set<std::string>& blocked);
// The start made from a group: its other members in order, all ticked but the
// blocked ones, which stay locked.
new_game::GroupStart start_of(const Group& group, std::string_view own_id,
                              std::span<const morvane_api::types::BlockedPlayer> blocked);
// "untick 2" or "tick 1 more" for a type that seats fewer or more than the player and
// the ticked members; none when they fit.
std::optional<std::string> seats_notice(const new_game::GroupStart& start, const morvane_api::types::GameType& type);

}  // namespace morvane::groups
