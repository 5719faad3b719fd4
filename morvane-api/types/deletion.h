#pragma once

// The answer to deleting a game and to declining or withdrawing an invitation.

#include <optional>
#include <type_traits>

#include "morvane-api/json/record.h"
#include "morvane-api/types/game.h"

namespace morvane_api::types {

struct Deleted {
    bool deleted = false;
    std::optional<Game> game;  // the game after the action, when the server sends it
};

constexpr auto describe(std::type_identity<Deleted>) {
    return json::record<Deleted>("Deleted", json::defaulted("deleted", &Deleted::deleted),
                                 json::optional_or_absent("game", &Deleted::game));
}

}  // namespace morvane_api::types
