#pragma once

// The game's wording: every key begins with "skitgubbe." and has a text in each of the
// five languages. Keys the game does not have come back unchanged, so that the kit can
// answer them from its own table.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "morvane-kit/text/text.h"

namespace skitgubbe {

// The text for the key in the language of the tag, else along the language chain,
// else the key itself. Placeholders come back unfilled.
std::string text(std::string_view key, std::string_view language);

// The same in the current interface language, with the placeholders filled.
std::string text_now(std::string_view key, std::initializer_list<morvane_kit::text::Value> values = {});

// Every key of the game's table, in table order.
std::vector<std::string_view> text_keys();

// The rank in the player's card letters followed by the suit sign: "10♥︎", "Kn♣︎".
std::string card_name(const cards::Card& card);
// The names one space apart; empty for no cards.
std::string card_names(std::span<const cards::Card> list);

}  // namespace skitgubbe
