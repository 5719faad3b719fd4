#pragma once

// The members of a group chat, and the reactions the signed-in player uses most.

#include <string>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct GroupMember {
    std::string id;
    std::string name;
    std::string picture;  // as the server names it; empty when it sends none
    bool operator==(const GroupMember&) const = default;
};

struct MostUsedReactions {
    std::vector<std::string> most_used;  // may be empty: the chat then offers its own set
    bool operator==(const MostUsedReactions&) const = default;
};

constexpr auto describe(std::type_identity<GroupMember>) {
    return json::record<GroupMember>("GroupMember", json::required("id", &GroupMember::id),
                                     json::with_reader(json::required("name", &GroupMember::name), &json::read_name),
                                     json::defaulted("picture", &GroupMember::picture));
}

constexpr auto describe(std::type_identity<MostUsedReactions>) {
    return json::record<MostUsedReactions>("MostUsedReactions",
                                           json::required("most_used", &MostUsedReactions::most_used));
}

}  // namespace morvane_api::types
