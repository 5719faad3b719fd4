#pragma once

// How long a game has waited and for whom, and a player's result in a finished game.
// Pure: reads the current language and local time zone; `now` is Unix seconds.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "morvane-api/types/game.h"
#include "morvane-api/types/game_state.h"

namespace morvane::dashboard::stall {

namespace types = morvane_api::types;

// "waiting for A and B", "waiting for A and N more"; none for fewer than two names.
std::optional<std::string> waiting_for(std::span<const std::string> names);
// The more time asked for, or from a full day on how many days the turn has lasted.
std::optional<std::string> wait_line(const types::Turn& turn, bool mine, std::int64_t now);
// When the wait line next changes after `now`.
std::int64_t wait_changes_at(const types::Turn& turn, std::int64_t now);
// The row's wait text: the other players on turn by name, else the wait line; none
// for a game without a turn.
std::optional<std::string> status(const types::Game& game, std::string_view me, bool mine, std::int64_t now);
// The stored outcome, else won for a winner and lost for anyone else.
types::Outcome outcome(const types::Game& game, std::string_view player);
// The finished list's pill text for the player.
std::string outcome_pill(const types::Game& game, std::string_view player);

}  // namespace morvane::dashboard::stall
