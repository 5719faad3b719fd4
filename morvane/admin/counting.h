#pragma once

// The start of counting that the clients and strangers figures share: the date of a
// recorded-since text, and the clause that completes their notes.

#include <optional>
#include <string>
#include <string_view>

namespace morvane::admin {

// The first ten bytes of the text, when it has them and they end on a character.
std::optional<std::string_view> counting_day(const std::optional<std::string>& recorded_since);

// The text of `since_key` with the day label, or of `not_yet_key` without a date.
std::string counting_clause(const std::optional<std::string>& recorded_since, std::string_view since_key,
                            std::string_view not_yet_key);

}  // namespace morvane::admin
