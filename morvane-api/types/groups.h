#pragma once

// A group: a circle of players with one shared chat room and, when its members gave
// it one, a name. And the body of starting a new group.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/json/writer.h"
#include "morvane-api/types/group_members.h"

namespace morvane_api::types {

struct Group {
    std::string id;
    std::string name;  // empty: unnamed, titled by its other members' names
    std::vector<GroupMember> members;
    std::string chat_id;
    std::uint32_t chat_unread = 0;
    std::optional<json::Timestamp> last_message_at;  // none while the chat is empty
    bool operator==(const Group&) const = default;
};

constexpr auto describe(std::type_identity<Group>) {
    using R = Group;
    return json::record<R>("Group", json::required("id", &R::id), json::with_reader(json::defaulted("name", &R::name), &json::read_name),
                           json::null_as_empty("members", &R::members), json::defaulted("chat_id", &R::chat_id),
                           json::defaulted("chat_unread", &R::chat_unread),
                           json::optional_or_absent("last_message_at", &R::last_message_at));
}

// The group's name, or for an unnamed group the names of its members other than the
// signed-in player, joined by ", ".
std::string group_title(const Group& group, std::string_view signed_in_id);

// Latest message first; groups without messages after all others; ties keep their
// order.
void sort_groups(std::vector<Group>& groups);

struct StartGroupRequest {
    std::vector<std::string> player_ids;
    std::string name;  // left out of the body when empty
    bool operator==(const StartGroupRequest&) const = default;
};

void write_json(json::Writer& w, const StartGroupRequest& r);

}  // namespace morvane_api::types
