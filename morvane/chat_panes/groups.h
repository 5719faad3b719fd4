#pragma once

// What the group chat needs to say about a group: the name a player goes by in it, its
// membership lines merged page by page and put into words, the friends who can still
// join, and the name a rename sends.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvane-api/types/chat.h"
#include "morvane-api/types/groups.h"

namespace morvane::groups {

using morvane_api::types::ChatLine;
using morvane_api::types::Group;

// The signed-in player's friends as (player id, display name), in the friends page's order.
using Friends = std::vector<std::pair<std::string, std::string>>;

// A group holds at most this many players; no friend is offered from then on.
inline constexpr std::size_t MOST_MEMBERS = 8;
// A group's name is at most this many characters.
inline constexpr std::size_t MOST_NAME_CHARACTERS = 40;

// "Deleted Player" for an empty id, the member's name, the friend's name, else "Someone".
std::string name_of(const Group& group, const Friends& friends, std::string_view id);

// The held lines with every new line not held yet, sorted stably by (after, at).
std::vector<ChatLine> merged_lines(std::vector<ChatLine> held, const std::vector<ChatLine>& fresh);

// The line in words, naming players with `namer`; none for a kind it does not know.
template <class Namer>
std::optional<std::string> line_text(const ChatLine& line, Namer&& namer);

// The friends who are not members, in the friends' order.
Friends addable(const Friends& friends, const Group& group);

// The name a rename sends: without white space at either end, cut to 40 characters.
std::string new_name(std::string_view typed);

// ---- implementation

std::optional<std::string> line_text_with(const ChatLine& line, std::string by, std::string player);

template <class Namer>
std::optional<std::string> line_text(const ChatLine& line, Namer&& namer) {
    return line_text_with(line, namer(line.by), line.kind == morvane_api::types::ChatLineKind::Added
                                                    ? namer(line.player_id)
                                                    : std::string());
}

}  // namespace morvane::groups
