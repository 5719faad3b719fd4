#pragma once

// The names players give game types themselves, stored per game type in the player's
// settings at "app" / "game_names" / type key; shown wherever a game type is named.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/game_type.h"

namespace morvane::own_names {

namespace types = morvane_api::types;
using morvane_api::json::Json;

// What callers pass when the store holds no settings.
inline const Json NOTHING = nullptr;

// At most this many characters (code points, not bytes).
inline constexpr std::size_t LONGEST = 40;

// Without white space at either end and cut to LONGEST characters; none when empty.
std::optional<std::string> cleaned(std::string_view text);
// The own name when one is stored, else the type's name, else the key itself.
std::string name(std::span<const types::GameType> all, const Json& settings, std::string_view key);
// Whether the query, trimmed and lower-cased, is in the type's name or its own name.
bool found(std::string_view query, const types::GameType& type, const Json& settings);

}  // namespace morvane::own_names
