#pragma once

// Parts of the invite trees for the operators' invite chains page: a player found by
// a search with the chain above them, a player's place with the players they invited,
// and how many players one generation holds. Every field has a default and none takes
// null, so no key is ever missing.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "morvane-api/json/record.h"
#include "morvane-api/types/invite_tree.h"

namespace morvane_api::invites {

struct InviteFound {
    InviteNode player;
    std::vector<InviteNode> path;  // from the top of the tree down, as sent
    bool operator==(const InviteFound&) const = default;
};

struct InvitePlace {
    InviteNode player;
    std::vector<InviteNode> path;
    std::vector<InviteNode> invited;
    bool operator==(const InvitePlace&) const = default;
};

struct InviteGeneration {
    std::uint32_t generation = 0;  // 0 for the tops of the trees
    std::uint64_t players = 0;
    bool operator==(const InviteGeneration&) const = default;
};

constexpr auto describe(std::type_identity<InviteFound>) {
    using R = InviteFound;
    return json::record<R>("InviteFound", json::defaulted("player", &R::player), json::defaulted("path", &R::path));
}

constexpr auto describe(std::type_identity<InvitePlace>) {
    using R = InvitePlace;
    return json::record<R>("InvitePlace", json::defaulted("player", &R::player), json::defaulted("path", &R::path),
                           json::defaulted("invited", &R::invited));
}

constexpr auto describe(std::type_identity<InviteGeneration>) {
    using R = InviteGeneration;
    return json::record<R>("InviteGeneration", json::defaulted("generation", &R::generation),
                           json::defaulted("players", &R::players));
}

}  // namespace morvane_api::invites
