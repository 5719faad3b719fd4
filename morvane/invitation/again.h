#pragma once

// The offer to play a finished game again: a new game that follows it and still waits
// for the player's answer.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "morvane-api/types/game.h"

namespace morvane::invitation {

struct Again {
    std::string game;       // the new game's id
    std::string game_type;
    std::string name;       // who asked: their seat's name, else their id
    bool operator==(const Again&) const = default;
};

// The first game, in list order, whose invitation follows `shown` and waits for `me`.
std::optional<Again> asked_again(std::span<const morvane_api::types::Game> games, std::string_view shown,
                                 std::string_view me);

}  // namespace morvane::invitation
