#pragma once

// Velthorn's wording: every key begins with "velthorn." and has a text in each of the
// five languages. Keys the game does not have come back unchanged, so that the kit can
// answer them from its own table.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-kit/text/text.h"

namespace velthorn {

// The text for the key in the language of the tag, else in the tag cut at its last
// "-" (repeatedly, trailing "-x" removed), else in English, else the key itself.
std::string text(std::string_view key, std::string_view language);

// The same in the current interface language, with the placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The counted form of the key for n (".one" where the language takes it), with
// "%{count}" filled in.
std::string counting(std::string_view key, std::uint64_t n);

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

}  // namespace velthorn
