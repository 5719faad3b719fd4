#pragma once

// The game's wording: keys begin with "last_card." (and the two sorting choices
// "settings.sorting.*", which the game carries itself), each with a text in the five
// languages. Keys the game does not have come back unchanged, so that the kit can
// answer them from its own table.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-kit/text/text.h"
#include "protocols/lastcard/src/lib/records.h"

namespace lastcard {

// The text for the key in the language of the tag, else in the tag cut at its last
// "-" (repeatedly, trailing "-x" removed), else in English, else the key itself.
std::string text(std::string_view key, std::string_view language);

// The same in the current interface language, with the placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

// The key's form for the count in the current language, with %{count}, %{name} and
// %{card} filled.
std::string counting(std::string_view key, std::uint64_t count, std::string_view name = {},
                     std::string_view card = {});

// Lower case, to stand inside a sentence.
std::string colour_name(Colour colour);

// "orange 7", "teal skip", "a wild"; a number card without a number shows 0.
std::string card_name(const Card& card);

}  // namespace lastcard
