#pragma once

// The registry of games: the one place in the program that names them. The shell
// lists the game types from it and the game screen finds a game's declaration here.

#include <cstddef>
#include <span>
#include <string_view>

#include "morvane-kit/protocol/protocol.h"

namespace morvane::games {

// Every game the client can play, in the order the shell lists them.
std::span<const morvane_kit::protocol::Protocol* const> all();

// The declaration of the game type as the server names it; null for a type this
// client does not know.
const morvane_kit::protocol::Protocol* find(std::string_view name);

// The seat that the starter of a new game of this type and number of seats marks;
// null when the game marks none for that many (every game but Sueca, always).
const morvane_kit::protocol::Marked* marked(std::string_view game, std::size_t seats);

}  // namespace morvane::games
