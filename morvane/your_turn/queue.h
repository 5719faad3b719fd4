#pragma once

// Which of the player's games wait for the player, in the order the "Your turn" list
// offers them: the newest wait first, so the last one has waited longest.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/game.h"

namespace morvane::your_turn {

// Since when the game waits: its turn's start, else its last update.
morvane_api::json::Timestamp waiting_since(const morvane_api::types::Game& game);

// The games that are not over, seat somebody else, need the player (an unanswered
// invitation, or the player's turn) and are not the open game. The result points
// into `games`.
std::vector<const morvane_api::types::Game*> waiting(std::span<const morvane_api::types::Game> games,
                                                     std::string_view me, std::optional<std::string_view> open);
// The same over games held elsewhere.
std::vector<const morvane_api::types::Game*> waiting(std::span<const morvane_api::types::Game* const> games,
                                                     std::string_view me, std::optional<std::string_view> open);

}  // namespace morvane::your_turn
