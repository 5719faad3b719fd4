#pragma once

// The public record of one listed player, and the kinds a game type can be of.

#include <string>
#include <type_traits>

#include "morvane-api/json/record.h"

namespace morvane_api::types {

struct Player {
    std::string id;
    std::string name;
    std::string email;
    std::string avatar;   // carried as received
    std::string picture;  // path of the picture; empty when the player has none
    bool active = false;
    bool beta_tester = false;
    bool admin = false;
    bool operator==(const Player&) const = default;
};

constexpr auto describe(std::type_identity<Player>) {
    return json::record<Player>("Player", json::required("id", &Player::id), json::with_reader(json::required("name", &Player::name), &json::read_name),
                                json::defaulted("email", &Player::email), json::defaulted("avatar", &Player::avatar),
                                json::defaulted("picture", &Player::picture), json::defaulted("active", &Player::active),
                                json::defaulted("beta_tester", &Player::beta_tester),
                                json::defaulted("admin", &Player::admin));
}

// A kind the client does not know reads as Other, so a new kind on the server never
// breaks the game type list.
enum class Kind { Card, Board, Tiles, Puzzle, Dice, Other };

constexpr auto describe_choice(std::type_identity<Kind>) {
    return json::choice<Kind>({{Kind::Card, "card"},
                               {Kind::Board, "board"},
                               {Kind::Tiles, "tiles"},
                               {Kind::Puzzle, "puzzle"},
                               {Kind::Dice, "dice"}},
                              Kind::Other);
}

}  // namespace morvane_api::types
