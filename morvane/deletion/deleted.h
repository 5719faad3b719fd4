#pragma once

// How players whose accounts were deleted are named wherever the server lists them:
// games, game states and replays. The server keeps their seat; the name shown is the
// current language's.

#include <string>
#include <vector>

#include "morvane-api/types/game.h"
#include "morvane-api/types/game_state.h"
#include "morvane-api/types/replay.h"

namespace morvane::deleted {

namespace types = morvane_api::types;

// "players.deleted" in the current language.
std::string name();
// Every deleted player named so; everything else as it was, order kept.
std::vector<types::PlayerRef> named(std::vector<types::PlayerRef> players);
types::Game in_game(types::Game game);
types::GameMap in_games(types::GameMap games);
// The same with the name given, for work off the UI thread, where the language is not read.
types::GameMap in_games(types::GameMap games, const std::string& shown);
types::GameState in_state(types::GameState state);
types::Replay in_replay(types::Replay replay);

}  // namespace morvane::deleted
