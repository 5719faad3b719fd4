#pragma once

// The game chat page's rules, read from the game state on every pass: whom the player
// chats with, the help line about more time, whether the chat is closed between
// strangers and when "Ask for more time" is offered.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/timestamp.h"
#include "morvane-api/types/game_state.h"
#include "morvane/friends/circle.h"

namespace morvane::game_screen::chat_page {

using morvane_api::json::Timestamp;
using morvane_api::types::GameState;
using morvane_api::types::PlayerRef;

struct Participants {
    std::vector<const PlayerRef*> other_people;  // persons but the player, in seat order
    const PlayerRef* ai_player = nullptr;        // the first computer with a character
};
Participants participants(std::span<const PlayerRef> players, std::string_view me);

// The names the title joins: the other people, then the character.
std::string title_names(const Participants& who);

// Whole days from the turn's start to `now`, truncated toward zero.
std::int64_t days_since(const Timestamp& start, const Timestamp& now);

// The count of "/extend" days the help line offers, when it shows: the player's turn,
// not extended, and at least max(1, days / 2) whole days into it.
std::optional<std::uint32_t> help_days(const GameState& state, const Timestamp& now);

// Closed: the game began among strangers and no other player is a friend.
bool closed(const GameState& state, std::string_view me, const friends::Circle& circle);

// "Ask for more time": the player's turn in a running game, not extended, from the
// turn's midpoint on.
bool ask_offered(const GameState& state, const Timestamp& now);

}  // namespace morvane::game_screen::chat_page
