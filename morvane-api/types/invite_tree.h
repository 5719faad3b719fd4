#pragma once

// Places in the invite tree: who invited whom and how far the tree below a player grew.
// A node holds no children; the admin page walks the tree one place at a time.

#include <cstdint>
#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::invites {

struct InviteNode {
    std::string name;
    std::string player_code;
    std::string joined_at;  // its first ten characters are the calendar date
    std::string came_from;
    bool admin = false;
    std::uint64_t games = 0;
    bool active = false;
    std::uint32_t generation = 0;
    std::uint64_t direct = 0;
    std::uint64_t total = 0;  // every generation below
    std::uint32_t deepest = 0;
    std::uint64_t active_below = 0;
    bool operator==(const InviteNode&) const = default;
};

struct InviteOrigin {
    std::string came_from;
    std::uint64_t players = 0;
    bool operator==(const InviteOrigin&) const = default;
};

constexpr auto describe(std::type_identity<InviteNode>) {
    using N = InviteNode;
    return json::record<N>("InviteNode", json::with_reader(json::defaulted("name", &N::name), &json::read_name),
                           json::defaulted("player_code", &N::player_code), json::defaulted("joined_at", &N::joined_at),
                           json::defaulted("came_from", &N::came_from), json::defaulted("admin", &N::admin),
                           json::defaulted("games", &N::games), json::defaulted("active", &N::active),
                           json::defaulted("generation", &N::generation), json::defaulted("direct", &N::direct),
                           json::defaulted("total", &N::total), json::defaulted("deepest", &N::deepest),
                           json::defaulted("active_below", &N::active_below));
}

constexpr auto describe(std::type_identity<InviteOrigin>) {
    return json::record<InviteOrigin>("InviteOrigin", json::defaulted("came_from", &InviteOrigin::came_from),
                                      json::defaulted("players", &InviteOrigin::players));
}

}  // namespace morvane_api::invites
