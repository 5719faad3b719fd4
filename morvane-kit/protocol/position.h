#pragma once

// The two records through which a table sees a game: the current position, and one
// step of the game's history. Both are owned values: a table keeps them as long as it
// likes. Everything game-specific stays in their JSON values.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/outcomes.h"
#include "morvane-api/types/players.h"
#include "morvane-api/types/replay_steps.h"

namespace morvane_kit::protocol {

using morvane_api::json::Json;
using morvane_api::types::Outcome;

// An index into a game's seat names; a missing seat is an absent optional.
using Seat = std::size_t;

struct Position {
    std::optional<Seat> me;            // the signed-in player's seat; none when only watching
    std::optional<Seat> turn;          // the seat on turn; none when no player matches
    std::optional<std::int64_t> score; // the signed-in player's score
    std::string game_id;
    Json state;                        // the game's own state, unread
    std::vector<Json> moves;           // the legal moves, in the server's order
    Json options = Json::object();     // members in the order received
    std::vector<std::string> names;    // one per seat, in seat order
    std::vector<std::string> ids;      // the seat players' identifiers, in seat order
    bool your_turn = false;
    bool over = false;
    std::optional<Outcome> outcome;    // the signed-in player's result
    // Json members compare with nlohmann's ==, enough for tests.
    bool operator==(const Position&) const = default;
};

struct Past {
    std::optional<Seat> me;    // the signed-in player's seat
    std::optional<Seat> seat;  // who made this step's move
    std::vector<std::string> names;
    Json state;                // the game's state after the step
    Json moved;                // the step's move; null when the step carries none
    bool forward = false;      // reached by stepping forward exactly one step: animate
    bool operator==(const Past&) const = default;
};

// The first seat whose player has this id, compared byte for byte.
std::optional<Seat> seat_of(std::span<const morvane_api::types::PlayerRef> players, std::string_view id);

// The position of a game as the signed-in player with this id sees it.
Position position(const morvane_api::types::GameState& game, std::string_view me);

// One history step; players are the game's seats in order.
Past past(const morvane_api::types::ReplayStep& step, std::span<const morvane_api::types::PlayerRef> players,
          std::string_view me, bool forward);

}  // namespace morvane_kit::protocol
