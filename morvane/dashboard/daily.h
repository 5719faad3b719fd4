#pragma once

// The words for a daily puzzle's day ("%Y-%m-%d", a UTC calendar day).

#include <string>
#include <string_view>

namespace morvane::daily {

// "5 March"; a text that is no day stays as it is.
std::string label(std::string_view day);
// "Daily · 5 March": the title of a daily game.
std::string game_words(std::string_view day);

}  // namespace morvane::daily
