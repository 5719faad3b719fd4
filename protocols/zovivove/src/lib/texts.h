#pragma once

// The game's wording: every key begins with "zovivove." (or, for the two choices of
// the hand's order, "settings.sorting.") and has a text in each of the five
// languages. Keys the game does not have come back unchanged, so that the kit can
// answer them from its own table.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane-kit/text/text.h"

namespace zovivove {

// The text for the key in the language of the tag, else along the language chain,
// else the key itself. Placeholders come back unfilled.
std::string text(std::string_view key, std::string_view language);
// The same chain; nothing when not even English has the key.
std::optional<std::string_view> find_text(std::string_view language, std::string_view key);

// The same in the current interface language, with the placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});
// A counted text: the ".one" key where the language takes it, with %{count} filled.
std::string counted_now(std::string_view key, std::uint64_t count);

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

}  // namespace zovivove
