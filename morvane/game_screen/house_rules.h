#pragma once

// The words for the house rules a game is played by, as the rules panel shows them.

#include <span>
#include <string>

#include "morvane-api/json/value.h"
#include "morvane-api/types/start_options.h"

namespace morvane::house_rules {

// Given a game type's start options and a game's chosen options: empty when the type
// offers no house rule; else the descriptions (the labels where a description is
// missing) of the house rules whose value is not their default, joined with ", ", or
// "Standard rules" when none is changed.
std::string words(std::span<const morvane_api::types::StartOption> options, const morvane_api::json::Json& chosen);

}  // namespace morvane::house_rules
