#pragma once

// The words for a daily puzzle's day ("%Y-%m-%d", a UTC calendar day), and the
// arithmetic the daily board steps with.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "morvane-api/json/timestamp.h"

namespace morvane::daily {

// The UTC calendar day of `now`: past midnight UTC it is the new day whatever the
// local date says.
std::string today(const morvane_api::json::Timestamp& now);
// The day `days` after `day` (before it when negative); none when `day` does not read
// as a day or the result leaves the calendar's range.
std::optional<std::string> step(std::string_view day, std::int64_t days);

// "5 March"; a text that is no day stays as it is.
std::string label(std::string_view day);
// "Daily · 5 March": the title of a daily game.
std::string game_words(std::string_view day);
// "Today's puzzle · 5 March": the dashboard's button for the day's puzzle.
std::string today_button(std::string_view day);

}  // namespace morvane::daily
