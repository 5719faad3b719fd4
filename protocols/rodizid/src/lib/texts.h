#pragma once

// Ludo's wording: every key begins with "rodizid." and has a text in each of the five
// languages. Keys the game does not have come back unchanged, so that the kit can
// answer them from its own table.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-kit/text/text.h"

namespace rodizid {

// The text for the key in the language of the tag, else in the tag cut at its last
// "-" (repeatedly, trailing "-x" removed), else in English, else the key itself.
std::string text(std::string_view key, std::string_view language);

// The same in the current interface language, with the placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

// The seat's name from the names by seat; "A Player" for a seat without an entry.
std::string name(const std::vector<std::string>& names, std::uint64_t seat);
// "You" for the viewer's own seat, else the seat's name.
std::string tag_text(const std::vector<std::string>& names, std::optional<std::uint64_t> me, std::uint64_t seat);

}  // namespace rodizid
