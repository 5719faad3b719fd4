#pragma once

// Tile rummy's wording: every key begins with "tile_rummy." and has a text in each of
// the five languages. A key no table holds comes back as itself.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-kit/text/text.h"

namespace tilerummy {

// The text for the key in the language of the tag, else in the tag cut at its last
// "-" (repeatedly, trailing "-x" removed), else in English, else the key itself.
std::string text(std::string_view key, std::string_view language);

// The same in the current interface language, with the placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The key or its ".one" form as the count chooses, with "count" and the others filled.
std::string counted_now(std::string_view key, std::int64_t count,
                        std::initializer_list<morvane_kit::text::Value> values = {});

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

std::string joined(const std::vector<std::string>& parts, std::string_view between);
// "+" before a positive number.
std::string signed_number(std::int64_t value);

}  // namespace tilerummy
