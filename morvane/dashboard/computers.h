#pragma once

// How computer players are named in lists: their name and, in parentheses, their
// strength's label or "AI" for the characters.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "morvane-api/types/game_type.h"
#include "morvane-api/types/players.h"

namespace morvane::computers {

namespace types = morvane_api::types;

// "AI" for a character, else the label of the player's strength (its key when no
// strength has it); none for a person or a computer without a strength.
std::optional<std::string> strength_of(const types::PlayerRef& player, std::span<const types::Strength> strengths);
// The name, with the strength in parentheses when there is one.
std::string named(const types::PlayerRef& player, std::span<const types::Strength> strengths);
// One step of the fold over every type's strengths: a key already held keeps its
// first label.
std::vector<types::Strength> known(std::vector<types::Strength> so_far, const types::Strength& next);
// The fold over the types, in their order.
std::vector<types::Strength> known(std::span<const types::GameType> all);

}  // namespace morvane::computers
