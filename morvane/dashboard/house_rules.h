#pragma once

// The words for the house rules a game is played with: in a game row, and on the
// game screen's rules panel.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-api/json/reader.h"
#include "morvane-api/types/start_options.h"

namespace morvane::house_rules {

namespace types = morvane_api::types;
using morvane_api::json::Json;

// Installed (replacing any earlier one) when the house rules changed.
struct Changed {
    static constexpr std::string_view global_name = "morvane::house_rules::Changed";
};

// The options that are house rules, in order.
std::vector<types::StartOption> offered(std::span<const types::StartOption> options);
// The rules chosen away from their defaults, worded and joined by ", "; "Standard
// rules" when none is; empty when no rule is offered.
std::string words(std::span<const types::StartOption> rules, const Json& chosen);
// As the rules panel tells them: empty when the type offers no house rule; else the
// descriptions (the labels where a description is missing) of the house rules whose
// value is not their default, joined with ", ", or "Standard rules" when none is.
std::string described(std::span<const types::StartOption> options, const Json& chosen);

}  // namespace morvane::house_rules
