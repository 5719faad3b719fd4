#pragma once

// The answer to an invitation and an offer to play again: the dashboard rows, the game
// screen and the shell all pass them around.

#include <cstdint>
#include <string>

namespace morvane::invitation {

enum class Reply : std::uint8_t { Accept, Decline, Withdraw };

// Another player's offer of a follow-up game to the one shown.
struct Again {
    std::string game;       // the offered game's id
    std::string game_type;
    std::string name;       // who offers it
    bool operator==(const Again&) const = default;
};

}  // namespace morvane::invitation
