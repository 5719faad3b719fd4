#pragma once

// The game's wording: every key begins with "crest_count." and has a text in each of
// the five languages. Keys the game does not have come back unchanged, so that the kit
// can answer them from its own table.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-kit/text/text.h"

namespace crestcount {

// The text for the key in the language of the tag, else in the tag cut at its last
// "-" (repeatedly, trailing "-x" removed), else in English, else the key itself.
// Placeholders come back unfilled.
std::string text(std::string_view key, std::string_view language);

// The same in the current interface language, with the placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

// The label of a split in the current language: "Climb 7 and 9", "Climb 6 twice",
// "Climb 4"; empty for no peaks or more than two.
std::string split_name(const std::vector<std::uint8_t>& columns);

// The faces in the given order, one space apart: "3 5 2 6".
std::string dice_name(const std::vector<std::uint8_t>& dice);

}  // namespace crestcount
