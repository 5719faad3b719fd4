#pragma once

// The game's things in words, in the current interface language: names of
// identifiers, counted phrases, prices and costs, effects and the line that tells a
// move. Pure functions of their arguments and the language.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocols/saltmere/src/lib/records.h"

namespace saltmere::words {

// The word for an identifier under a family ("card", "good", …); the identifier with
// its underscores as spaces when no table names it.
std::string known(std::string_view family, std::string_view id);
// The key's text with the count: the ".one" key for 1 (and for 0 in French).
std::string counting(std::string_view key, std::int64_t count, std::string_view what = {});
std::string price(const Price& price);
// What a thing states it costs: coins above 0 first, then the goods; "no cost" for neither.
std::string cost(std::int64_t coins, const std::vector<std::string>& goods);
std::string detail(std::int64_t coins, std::int64_t points);
// "2× Stone, Glass": each good once, in order of first sight, counted when repeated.
std::string goods(const std::vector<std::string>& goods);
std::string kinds(const std::vector<std::string>& kinds);
std::string what(const Effect& effect);
// Empty for an effect type without wording.
std::string effect(const Effect& effect);
// The worded effects joined by " · ", amounts held to their words by no-break spaces.
std::string effects(const std::vector<Effect>& effects);
std::string face_text(const Card& card);
std::string breakthrough_text(const Breakthrough& breakthrough);
// The line that tells a move of that kind by the named player.
std::string told(std::string_view name, std::string_view kind, std::string_view card, std::string_view landmark,
                 std::string_view breakthrough);

}  // namespace saltmere::words
