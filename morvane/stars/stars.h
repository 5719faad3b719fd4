#pragma once

// The player's starred game types, listed first among the choices for a new game.
// They live in the player's settings under "app" -> "starred" as the millisecond the
// star was set; anything there that is not a 64-bit integer is no star and is left
// alone.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/reader.h"

namespace morvane_kit {
class Context;
}

namespace morvane::stars {

using morvane_api::json::Json;

// The starred types of a player's settings, the one starred first coming first; ties
// of one millisecond by key.
std::vector<std::string> starred(const Json& settings);
bool is_starred(const Json& settings, std::string_view game_type);

// The same, for the signed-in player's settings in the store.
std::vector<std::string> starred_in(const morvane_kit::Context& context);
bool is_starred_in(const morvane_kit::Context& context, std::string_view game_type);

// Milliseconds since 1970 of a clock reading, rounded down.
std::int64_t stamp(std::chrono::system_clock::time_point now);

// Stars the type at `now` (re-starring moves it to the end) or takes its star away;
// saved, and every window redraws.
void set(std::string_view game_type, bool on, morvane_kit::Context& context,
         std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace morvane::stars
