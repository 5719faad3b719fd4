#pragma once

// The game's wording: every key begins with "sueca." and has a text in each of the
// five languages. Keys the game does not have come back unchanged, so that the kit can
// answer them from its own table.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "morvane-kit/text/text.h"

namespace sueca {

// The text for the key in the language (with the kit's language chain), else the key
// itself; "%{hand}" becomes the dead hand's name in the card-terms language.
std::string text(std::string_view key, std::string_view language);

// The text in the current interface language, placeholders filled; "%{hand}" is left
// for the caller.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// The text in the card-terms language, placeholders untouched.
std::string term(std::string_view key);

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

// The rank's letter in the card-letter language and the suit's sign: "10♥︎".
std::string card_name(const cards::Card& card);

}  // namespace sueca
