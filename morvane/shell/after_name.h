#pragma once

// The action the shell puts aside while the player still has to choose a player
// name, carried out once the name is saved. The shell holds at most one.

#include <string>
#include <variant>
#include <vector>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/players.h"

namespace morvane::shell {

struct AfterName {
    // Taking an open seat of someone else's game.
    struct Take {
        std::string game_id;
        bool operator==(const Take&) const = default;
    };
    // Starting a game with at least one open seat.
    struct Create {
        std::string game_type;
        std::vector<morvane_api::types::Seat> seats;
        morvane_api::json::Json options = morvane_api::json::Json::object();  // in the order chosen
        bool operator==(const Create&) const = default;
    };
    std::variant<Take, Create> action;
    bool operator==(const AfterName&) const = default;
};

// Whether some seat is left open for anyone to take.
bool has_open_seat(const std::vector<morvane_api::types::Seat>& seats);

}  // namespace morvane::shell
